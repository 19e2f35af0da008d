#!/usr/bin/env python3
"""Keeps the translation tables in resources/translations/ up to date with the sources.

    scripts/translations.py                 update every table from the sources
    scripts/translations.py --todo [LANG…]  print the texts still to translate, as a form
    scripts/translations.py --fill FILE…    take the translations of filled-in forms
    scripts/translations.py --check         say which texts are still to translate

Updating first runs scripts/translations-en.py (the English table, whose sentences are
what people read and what the other languages translate), then lupdate on each language's
table: translations of texts still in the sources are kept, texts no longer there go, new
texts come in unfinished. Each entry records the English sentence it was translated from;
when that sentence changes, the translation is marked unfinished again.

Translate from the English sentence (the "en" line of a form, or the developer comment
"English: …" in Qt Linguist), not from the key. A form has one block per text:

    #1a2b3c  ORTaskWindow ORPrefsWindow
    > key as written in the code
    en  the English sentence
    de  die deutsche Übersetzung
    ru  форма для 1 | для 2–4 | для 5 и больше

" | " separates the plural forms (de/fr/es/pt_BR two, ru/uk/pl three, ja/zh_CN/ko one, each
with %n), "\\n" is a line break and "\\s" a space at either end. Leave a line empty to leave
that text unfinished.
"""
import argparse
import hashlib
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "resources", "translations")
LUPDATE = "/usr/lib/qt6/bin/lupdate"
LANGUAGES = ["de", "fr", "es", "pt_BR", "ru", "uk", "pl", "ja", "zh_CN", "ko"]
# How many plural forms Qt's rules give each language.
FORMS = {"de": 2, "fr": 2, "es": 2, "pt_BR": 2, "ru": 3, "uk": 3, "pl": 3, "ja": 1,
         "zh_CN": 1, "ko": 1}
ENGLISH_PREFIX = "English: "
SEPARATOR = " | "


def table(language):
    return os.path.join(FOLDER, "tarnvale_%s.ts" % language)


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.find("name").text
        for message in context.iter("message"):
            yield name, message


def forms_of(message):
    """The translation's text, or its plural forms, as a list."""
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.iter("numerusform")]
    return [translation.text or ""]


def finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return False
    return all(form.strip() for form in forms_of(message))


def english_sentences():
    """(context, key) -> the English sentence, plural forms joined by SEPARATOR."""
    tree = ET.parse(table("en"))
    return {(name, message.find("source").text or ""): SEPARATOR.join(forms_of(message))
            for name, message in messages(tree)}


def recorded_english(message):
    comment = message.find("extracomment")
    if comment is None or not (comment.text or "").startswith(ENGLISH_PREFIX):
        return None
    return comment.text[len(ENGLISH_PREFIX):]


def run_lupdate(path, language):
    """Brings the table at path up to date with the texts of the sources."""
    subprocess.run([LUPDATE, "src", "resources/ui", "-extensions", "cpp,h,ui", "-ts", path,
                    "-no-obsolete", "-locations", "none", "-source-language", "en",
                    "-target-language", language], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)


def write(tree, path):
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding="unicode"))
        out.write("\n")


def update():
    subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "translations-en.py")],
                   check=True)
    english = english_sentences()
    for language in LANGUAGES:
        path = table(language)
        before = {}
        if os.path.exists(path):
            before = {(name, message.find("source").text or ""): recorded_english(message)
                      for name, message in messages(ET.parse(path))}
        run_lupdate(path, language)
        tree = ET.parse(path)
        stale = 0
        for name, message in messages(tree):
            key = (name, message.find("source").text or "")
            sentence = english.get(key, key[1])
            old = before.get(key)
            translation = message.find("translation")
            if old is not None and old != sentence and finished(message):
                translation.set("type", "unfinished")
                stale += 1
            comment = message.find("extracomment")
            if comment is None:
                comment = ET.Element("extracomment")
                message.insert(list(message).index(translation), comment)
            comment.text = ENGLISH_PREFIX + sentence
        write(tree, path)
        todo = sum(1 for _, message in messages(tree) if not finished(message))
        if todo:
            print("%s: %d texts to translate%s" % (
                language, todo, " (%d whose English changed)" % stale if stale else ""))


def text_id(key):
    return hashlib.sha1(key.encode("utf-8")).hexdigest()[:6]


def escape(text):
    text = text.replace("\\", "\\\\").replace("\n", "\\n")
    # Spaces at either end would not survive an editor: they are written \s.
    return re.sub(r"^ | $", r"\\s", text)


def unescape(text):
    names = {"n": "\n", "s": " "}
    return re.sub(r"\\(.)", lambda m: names.get(m.group(1), m.group(1)), text)


def todo(languages):
    english = english_sentences()
    trees = {language: ET.parse(table(language)) for language in languages}
    # key -> {"contexts": [...], "english": sentence, "languages": [...]}; one block for a key
    # that several contexts share.
    blocks = {}
    for language in languages:
        for name, message in messages(trees[language]):
            if finished(message):
                continue
            key = message.find("source").text or ""
            block = blocks.setdefault((key, english.get((name, key), key)),
                                      {"contexts": [], "languages": [], "forms": {}})
            if name not in block["contexts"]:
                block["contexts"].append(name)
            if language not in block["languages"]:
                block["languages"].append(language)
            if message.get("numerus") == "yes":
                block["forms"][language] = FORMS[language]
    if not blocks:
        return
    print("# Translate from the en line; \" | \" separates plural forms, \\n is a line break,")
    print("# \\s a space at either end.")
    print("# Then: scripts/translations.py --fill THIS-FILE")
    for (key, sentence), block in blocks.items():
        print()
        print("#%s  %s" % (text_id(key), " ".join(block["contexts"])))
        print("> " + escape(key))
        print("en  " + escape(sentence))
        for language in block["languages"]:
            forms = block["forms"].get(language)
            hint = "  # %d forms" % forms if forms and forms > 1 else ""
            print("%s  %s" % (language, hint) if hint else language + "  ")


PLACEHOLDER = re.compile(r"%(L?\d|L?n)")


def problems(key, forms, language):
    """What is wrong with a translation's forms, if anything."""
    wanted = set(PLACEHOLDER.findall(key))
    for index, form in enumerate(forms):
        missing = wanted - set(PLACEHOLDER.findall(form))
        # Where the first plural form is for one alone, it may say "the job" instead of
        # "1 job"; in Russian and Ukrainian it also serves 21, 31, …
        if index == 0 and len(forms) > 1 and language not in ("ru", "uk"):
            missing -= {"n", "Ln"}
        if missing:
            return "lacks %s: %s" % (", ".join("%" + p for p in sorted(missing)), form)
        if '"' in form:
            return "has straight quotes (use the language's own): %s" % form
    return None


def fill(paths):
    # A block may name its text by the id alone.
    keys = {text_id(key): key for _, key in english_sentences()}
    entries = []  # (key, contexts or None, language, forms)
    for path in paths:
        key = contexts = None
        with open(path, encoding="utf-8") as form_file:
            for number, line in enumerate(form_file, 1):
                line = line.rstrip("\n")
                if line.startswith("#") and re.match(r"#[0-9a-f]{6}\b", line):
                    key, contexts = keys.get(line[1:7]), line.split()[1:] or None
                elif line.startswith("> "):
                    key = unescape(line[2:])
                elif not line.strip() or line.lstrip().startswith("#"):
                    continue
                else:
                    language, _, text = line.partition(" ")
                    text = re.sub(r"\s+# \d forms$", "", text).strip()
                    if language == "en" or not text:
                        continue
                    if language not in LANGUAGES or key is None:
                        sys.exit("%s:%d: no text or no such language: %s" % (path, number, line))
                    entries.append((key, contexts, language,
                                    [unescape(f.strip()) for f in text.split("|")]))
    trees = {}
    filled = 0
    errors = 0
    for key, contexts, language, forms in entries:
        tree = trees.get(language) or trees.setdefault(language, ET.parse(table(language)))
        matched = False
        for name, message in messages(tree):
            if (message.find("source").text or "") != key or (contexts and name not in contexts):
                continue
            matched = True
            numerus = message.get("numerus") == "yes"
            count = FORMS[language] if numerus else 1
            issue = problems(key, forms, language)
            if len(forms) != count:
                issue = "needs %d forms, has %d" % (count, len(forms))
            if issue:
                print("%s: %r %s" % (language, key, issue), file=sys.stderr)
                errors += 1
                break
            translation = message.find("translation")
            translation.attrib.pop("type", None)
            for child in list(translation):
                translation.remove(child)
            if numerus:
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = forms[0]
            filled += 1
        if not matched:
            print("%s: no such text (gone from the sources?): %r" % (language, key),
                  file=sys.stderr)
    for language, tree in trees.items():
        write(tree, table(language))
    print("filled %d entries" % filled)
    return 1 if errors else 0


def check():
    english = english_sentences()
    left = 0
    for language in LANGUAGES:
        for name, message in messages(ET.parse(table(language))):
            key = message.find("source").text or ""
            if not finished(message) or recorded_english(message) != english.get((name, key)):
                print("%s: [%s] %s" % (language, name, escape(key)))
                left += 1
    return 1 if left else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--todo", nargs="*", metavar="LANG")
    parser.add_argument("--fill", nargs="+", metavar="FILE")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if args.todo is not None:
        todo(args.todo or LANGUAGES)
    elif args.fill:
        sys.exit(fill(args.fill))
    elif args.check:
        sys.exit(check())
    else:
        update()


if __name__ == "__main__":
    main()
