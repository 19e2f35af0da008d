#!/usr/bin/env python3
"""Updates resources/translations/tarnvale_en.ts from the sources (lupdate) and fills in
the English sentences below. Keys without an entry here read as they are written.

    scripts/translations-en.py
"""
import re
import sys
import xml.etree.ElementTree as ET

from translations import run_lupdate, table, write

TS = table("en")

# key -> sentence, or key -> [singular, plural] for texts with %n. Any other key reads as
# written, with its "straight" quotes made typographic.
ENGLISH = {
    "Please select the extracted destination for \"%1\"": "Choose where to extract \u201c%1\u201d",
    "Please select the extracted destination for %n archives": [
        "Choose where to extract %n archive", "Choose where to extract %n archives"],
    "DO NOT support unarchive the archive \"%1\" due to the format error.":
        "\u201c%1\u201d cannot be extracted: it is not an archive, or its format is not supported.",
    "ERROR happened while reading the contents of the file \"%1\": %2":
        "Could not read the contents of \u201c%1\u201d. %2",
    "ERROR happened while extracting the contents of the file \"%1\": %2":
        "Could not extract \u201c%1\u201d. %2",
    "The file \"%1\" in the archive \"%2\" has grown to %3, more than the %4 that the archive "
    "could plausibly hold. It may be meant to fill the disk.":
        "\u201c%1\u201d in \u201c%2\u201d has grown to %3, more than the %4 that its archive "
        "could plausibly hold. It may be meant to fill the disk. Keep going?",
    "DO NOT extract the files \"%1\" from the archive \"%2\":\n%3":
        "Could not extract \u201c%1\u201d from \u201c%2\u201d.\n%3",
    "DO NOT extract the files \"%1\" from archive \"%2\": %3":
        "Could not extract \u201c%1\u201d from \u201c%2\u201d. %3",
    "The extracted items could not be moved to \"%1\". They were kept in \"%2\".":
        "The extracted items could not be moved to \u201c%1\u201d. They were kept in \u201c%2\u201d.",
    "this StuffIt X archive cannot be read: the format is not publicly documented":
        "This StuffIt X archive cannot be read: the format is not publicly documented.",
    "%1 (+%n more)": ["%1 and %n more volume", "%1 and %n more volumes"],
    "Preparing to extract \"%1\"": "Preparing to extract \u201c%1\u201d\u2026",
    "Extracting \"%1\"": "Extracting \u201c%1\u201d",
    "Enter a PASSWORD to open the archive \"%1\".": "Enter the password for \u201c%1\u201d",
    "Wrong password, try again": "Wrong password, try again.",
    "Apply to all archives": "Use it for every archive of this batch",
    "Choose the encoding of the file names in the archive \"%1\":":
        "Choose how the file names in \u201c%1\u201d are encoded:",
    "Choose the encoding of the file names in this archive:":
        "Choose how the file names in this archive are encoded:",
    "AUTO Dectect": "Detect automatically",
    "Ignore all errors": "Skip later errors",
    "%n second(s) left": ["%n second left", "%n seconds left"],
    "%n minute(s) left": ["%n minute left", "%n minutes left"],
    "ONLY preview one archive at a time": "Only one archive at a time can be opened here.",
    # The listing setting has one name, the one Preferences shows.
    "List an opened archive's contents instead of extracting it":
        "List an opened archive\u2019s contents instead of extracting it",
    "DO NOT support quicklook this archive, please close 'Preview an archive's file list "
    "without extraction' in Preferences Panel to extract directly":
        "This archive cannot be shown before it is extracted. Turn off \u201cList an opened "
        "archive\u2019s contents instead of extracting it\u201d in Preferences to extract it "
        "directly.",
    "Drop an archive on this pane to see what it holds without extracting it: \"List an "
    "opened archive's contents instead of extracting it\" is on in Preferences.":
        "Drop an archive on this pane to see what it holds without extracting it: \u201cList "
        "an opened archive\u2019s contents instead of extracting it\u201d is on in Preferences.",
    "An archive dropped on this pane is extracted at once, to the destination of the "
    "settings: \"List an opened archive's contents instead of extracting it\" is off in "
    "Preferences. Open Archive\u2026 shows what an archive holds without extracting it.":
        "An archive dropped on this pane is extracted at once, to the destination of the "
        "settings: \u201cList an opened archive\u2019s contents instead of extracting it\u201d "
        "is off in Preferences. Open Archive\u2026 shows what an archive holds without "
        "extracting it.",
    "Extracting %n file(s): the task window shows the job.": [
        "Extracting %n file: the task window shows the job.",
        "Extracting %n files: the task window shows the job."],
    "%n item(s) could not be written.": [
        "%n item could not be written.", "%n items could not be written."],
    "Extracted %n item(s) into \"%1\".": [
        "Extracted %n item into \u201c%1\u201d.", "Extracted %n items into \u201c%1\u201d."],
    "DO NOT support the format of \"%1\" or FILE CORRUPTION!":
        "\u201c%1\u201d is not in a supported format, or it is damaged.",
    "\"%1\" is damaged: %n of its files failed their checksum and may be incomplete: %2. "
    "They are marked in the list.": [
        "\u201c%1\u201d is damaged: the file %2 failed its checksum and may be incomplete. "
        "It is marked in the list.",
        "\u201c%1\u201d is damaged: %n of its files failed their checksum and may be "
        "incomplete: %2. They are marked in the list."],
    "Added %n item(s) to \u201c%1\u201d.": [
        "Added %n item to \u201c%1\u201d.", "Added %n items to \u201c%1\u201d."],
    "Deleted %n item(s).": ["Deleted %n item.", "Deleted %n items."],
    "Delete these %n items from \u201c%1\u201d? This cannot be undone.\n%2": [
        "Delete this item from \u201c%1\u201d? This cannot be undone.\n%2",
        "Delete these %n items from \u201c%1\u201d? This cannot be undone.\n%2"],
    "\u2026 and %n more": ["\u2026 and %n more", "\u2026 and %n more"],
    "%n item(s) could not be saved.": [
        "%n item could not be saved.", "%n items could not be saved."],
    "Saved %n item(s) into \"%1\".": [
        "Saved %n item into \u201c%1\u201d.", "Saved %n items into \u201c%1\u201d."],
    "Are you sure to remove all files?":
        "Clear the list? Only the list is emptied: no file is deleted from the disk.",
    "%n entries are missing: %1.": ["%n entry is missing: %1.", "%n entries are missing: %1."],
    "Extracted \u201c%1\u201d, %n entries missing": [
        "Extracted \u201c%1\u201d, %n entry missing",
        "Extracted \u201c%1\u201d, %n entries missing"],
    "All %Ln files are intact": ["The one file is intact", "All %Ln files are intact"],
    "%Ln files are damaged: %1.": ["%Ln file is damaged: %1.", "%Ln files are damaged: %1."],
    "%Ln files could not be checked: %1.": [
        "%Ln file could not be checked: %1.", "%Ln files could not be checked: %1."],
    "The other %Ln files are intact.": [
        "The other file is intact.", "The other %Ln files are intact."],
    "The archive could not be tested: %1": "The archive could not be tested. %1",
    "The archive could not be read to its end: %1": "The archive could not be read to its end. %1",
    "Preparing to test \"%1\"": "Preparing to test \u201c%1\u201d\u2026",
    "%Ln files": ["%Ln file", "%Ln files"],
    "%Ln folders": ["%Ln folder", "%Ln folders"],
    "Yes, %Ln files, but not the names": [
        "Yes, %Ln file, but not the names", "Yes, %Ln files, but not the names"],
    "%Ln volumes: %1": ["%Ln volume: %1", "%Ln volumes: %1"],
    "%n entries read": ["%n entry read", "%n entries read"],
    "%n items written": ["%n item written", "%n items written"],
    "%n entries, %1 in all": ["%n entry, %1 in all", "%n entries, %1 in all"],
    "About %n second(s) left": ["About %n second left", "About %n seconds left"],
    "About %n minute(s) left": ["About %n minute left", "About %n minutes left"],
    "About %n hour(s) left": ["About %n hour left", "About %n hours left"],
    "A zip archive can be cut into at most %n parts; choose larger parts.": [
        "A zip archive can be cut into at most %n part; choose larger parts.",
        "A zip archive can be cut into at most %n parts; choose larger parts."],
    "Extract...": "Extracting\u2026",
    "Please select the destination": "Choose the destination",
    "Please drag files and folers here!":
        "There is nothing to compress yet: drop files and folders here, or add them with Add\u2026",
    "Compressed into %n files, \u201c%1\u201d to \u201c%2\u201d.": [
        "Compressed into %n file, \u201c%1\u201d to \u201c%2\u201d.",
        "Compressed into %n files, \u201c%1\u201d to \u201c%2\u201d."],
    "Stop all jobs? %n job(s) have not finished yet.": [
        "Stop the job that has not finished yet?",
        "Stop all %n jobs that have not finished yet?"],
}


def curly(text):
    return re.sub(r'"([^"]*)"', "\u201c\\1\u201d", text)


def main():
    run_lupdate(TS, "en")
    tree = ET.parse(TS)
    used = set()
    for message in tree.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        english = ENGLISH.get(source, curly(source))
        used.add(source)
        if message.get("numerus") == "yes":
            forms = english if isinstance(english, list) else [english, english]
            translation.text = None
            for form in forms:
                ET.SubElement(translation, "numerusform").text = form
        else:
            if isinstance(english, list):
                sys.exit("%r needs %%n for its plural forms" % source)
            translation.text = english
    write(tree, TS)
    unused = [key for key in ENGLISH if key not in used]
    for key in unused:
        print("no longer in the sources: %r" % key, file=sys.stderr)


if __name__ == "__main__":
    main()
