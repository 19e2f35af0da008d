# GNOME Files (Nautilus) entries that hand the selected files to Tarnvale: "Extract Here"
# and "Extract To…" for archives, "Compress…" for any local files and folders. Loaded by
# nautilus-python from its extensions folder.
import subprocess

from gi.repository import Gio, GLib, GObject, Nautilus

APP_ID = "org.tarnvale.Tarnvale"

# The menu texts in the languages Tarnvale speaks; English otherwise.
TEXTS = {
    "Extract Here": {
        "de": "Hier entpacken", "fr": "Extraire ici", "es": "Extraer aquí",
        "pt_BR": "Extrair aqui", "ru": "Извлечь сюда", "uk": "Розпакувати сюди",
        "pl": "Rozpakuj tutaj", "ja": "ここに展開", "zh_CN": "解压到此处", "ko": "여기에 풀기",
    },
    "Extract To…": {
        "de": "Entpacken nach …", "fr": "Extraire vers…", "es": "Extraer en…",
        "pt_BR": "Extrair para…", "ru": "Извлечь в…", "uk": "Розпакувати до…",
        "pl": "Rozpakuj do…", "ja": "展開先を指定…", "zh_CN": "解压到…", "ko": "다른 위치에 풀기…",
    },
    "Compress…": {
        "de": "Komprimieren …", "fr": "Compresser…", "es": "Comprimir…",
        "pt_BR": "Compactar…", "ru": "Сжать…", "uk": "Стиснути…",
        "pl": "Skompresuj…", "ja": "圧縮…", "zh_CN": "压缩…", "ko": "압축…",
    },
}


def _text(english):
    for language in GLib.get_language_names():
        found = TEXTS[english].get(language)
        if found:
            return found
    return english


def _archive_types():
    """The MIME types of the installed desktop entry: the archives Tarnvale opens."""
    info = Gio.DesktopAppInfo.new(APP_ID + ".desktop")
    return frozenset(info.get_supported_types() or []) if info else frozenset()


def _run(option, paths):
    # No shell, and "--" so that a file named like an option stays a file.
    subprocess.Popen(["tarnvale", option, "--", *paths], start_new_session=True,
                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)


class TarnvaleMenuProvider(GObject.GObject, Nautilus.MenuProvider):
    def __init__(self):
        super().__init__()
        self._types = None

    def _item(self, name, english, option, paths):
        item = Nautilus.MenuItem(name="Tarnvale::" + name, label=_text(english), icon=APP_ID)
        item.connect("activate", lambda _item: _run(option, paths))
        return item

    # Nautilus 43 calls get_file_items(files); older versions pass the window first.
    def get_file_items(self, *args):
        files = args[-1]
        if not files:
            return []
        paths = [f.get_location().get_path() for f in files]
        if None in paths:  # only local files can be handed over
            return []
        if self._types is None:
            self._types = _archive_types()
        items = []
        if all(not f.is_directory() and f.get_mime_type() in self._types for f in files):
            items.append(self._item("ExtractHere", "Extract Here", "--extract-here", paths))
            items.append(self._item("ExtractTo", "Extract To…", "--extract-to", paths))
        items.append(self._item("Compress", "Compress…", "--compress", paths))
        return items
