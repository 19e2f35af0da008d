# Loads the installed GNOME Files extension with the real Nautilus introspection data and
# checks its menu entries and what they run. Arguments: the extension file, the file the
# recording "tarnvale" on PATH writes its arguments to, and optionally the label "Extract
# Here" must have in the language of the environment. Exits 1 with the failures.
import os
import sys
import time
import types

import gi

gi.require_version("Nautilus", "4.0")
from gi.repository import Gio, GObject, Nautilus  # noqa: E402

extension_path, record = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


class File(GObject.GObject, Nautilus.FileInfo):
    def __init__(self, uri, mime, directory=False):
        super().__init__()
        self.uri, self.mime, self.directory = uri, mime, directory

    def do_get_location(self):
        return Gio.File.new_for_uri(self.uri)

    def do_get_mime_type(self):
        return self.mime

    def do_is_directory(self):
        return self.directory


# Loaded as GNOME Files loads an extension: its source run as a module of its own.
module = types.ModuleType("tarnvale_nautilus")
module.__file__ = extension_path
with open(extension_path, encoding="utf-8") as source:
    exec(compile(source.read(), extension_path, "exec"), module.__dict__)
providers = [c for c in vars(module).values()
             if isinstance(c, type) and issubclass(c, Nautilus.MenuProvider)
             and c is not Nautilus.MenuProvider]
check(len(providers) == 1, "one menu provider, found %d" % len(providers))
provider = providers[0]()


def labels(files):
    return [item.get_property("label") for item in provider.get_file_items(files)]


archive = File("file:///tmp/some%20photos.zip", "application/zip")
tar = File("file:///tmp/-n.tar.gz", "application/x-compressed-tar")
text = File("file:///tmp/notes.txt", "text/plain")
folder = File("file:///tmp/Holiday", "inode/directory", directory=True)
remote = File("sftp://host/x.zip", "application/zip")


def check_entries_and_commands():
    check(labels([archive, tar]) == ["Extract Here", "Extract To…", "Compress…"],
          "archives get the three entries: %s" % labels([archive, tar]))
    check(labels([archive, text]) == ["Compress…"], "a mixed selection only compresses")
    check(labels([folder]) == ["Compress…"], "a folder only compresses")
    check(labels([remote]) == [], "a remote file gets no entry")
    check(labels([]) == [], "nothing selected gets no entry")

    # Each entry runs tarnvale with its option, "--" and the paths, without a shell.
    for index, option in enumerate(["--extract-here", "--extract-to", "--compress"]):
        if os.path.exists(record):
            os.remove(record)
        provider.get_file_items([archive, tar])[index].activate()
        for _ in range(200):  # the recorder renames its file into place when complete
            if os.path.exists(record):
                break
            time.sleep(0.05)
        got = open(record).read().splitlines() if os.path.exists(record) else []
        check(got == [option, "--", "/tmp/some photos.zip", "/tmp/-n.tar.gz"],
              "%s runs %s" % (option, got))


if len(sys.argv) > 3:
    check(labels([archive])[0] == sys.argv[3], "translated: %s" % labels([archive]))
else:
    check_entries_and_commands()
if failures:
    print("\n".join(failures))
    sys.exit(1)
