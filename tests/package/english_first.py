# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the package's metadata speaks English first, with Italian as
its translation: the desktop entry's GenericName, Comment and Keywords, the
AppStream summary, description and captions, and the package description.
The program's name stays the same in every language.
    english_first.py DESKTOP_ENTRY METAINFO DESCRIPTION_FILE
Prints each fault; exits 1 when there is one."""
import re
import sys
import xml.etree.ElementTree as ET

desktop_path, metainfo_path, description_path = sys.argv[1:4]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Small words that one language uses all the time and the other never.
ITALIAN = {"il", "di", "che", "un", "una", "alla", "della", "per", "con", "si", "è", "gli", "del"}
ENGLISH = {"the", "and", "of", "to", "one", "with", "is"}
faults = []


def words(text):
    return set(re.findall(r"\w+", text.lower()))


def english(what, text, sentence=True):
    if words(text) & ITALIAN:
        faults.append("%s is not English: %r" % (what, text))
    elif sentence and not words(text) & ENGLISH:
        faults.append("%s does not read as English: %r" % (what, text))


def italian(what, text, original):
    if text is None:
        faults.append("%s has no Italian translation" % what)
    elif text == original:
        faults.append("%s: the Italian translation is the English text: %r" % (what, text))
    elif words(text) & ENGLISH:
        faults.append("%s: the Italian translation is not Italian: %r" % (what, text))


def check_desktop():
    entry = {}
    for line in open(desktop_path, encoding="utf-8"):
        key, sep, value = line.rstrip("\n").partition("=")
        if sep:
            entry[key] = value
    for key, sentence in (("GenericName", False), ("Comment", True), ("Keywords", False)):
        if key not in entry:
            faults.append("desktop entry: no %s" % key)
            continue
        english("desktop entry %s" % key, entry[key], sentence)
        italian("desktop entry %s" % key, entry.get(key + "[it]"), entry[key])
    for key in entry:
        if key.startswith("Name["):
            faults.append("desktop entry: the name is translated (%s)" % key)


def pairs(parent, tag):
    """Each untranslated element with the Italian one that follows it."""
    children = list(parent)
    for i, child in enumerate(children):
        if child.tag != tag or LANG in child.attrib:
            continue
        following = children[i + 1] if i + 1 < len(children) else None
        translated = (following is not None and following.tag == tag
                      and following.get(LANG) == "it")
        yield child, following if translated else None


def text_of(element):
    return " ".join("".join(element.itertext()).split()) if element is not None else None


def check_metainfo():
    root = ET.parse(metainfo_path).getroot()
    places = [(root, "summary"), (root.find("description"), "p")]
    places += [(shot, "caption") for shot in root.iter("screenshot")]
    for parent, tag in places:
        for number, (original, translated) in enumerate(pairs(parent, tag), 1):
            what = "metainfo %s %d" % (tag, number)
            english(what, text_of(original))
            italian(what, text_of(translated), text_of(original))
    if any(LANG in name.attrib for name in root.iter("name")):
        faults.append("metainfo: the name is translated")


def check_description():
    text = open(description_path, encoding="utf-8").read()
    english("package description", text)


check_desktop()
check_metainfo()
check_description()
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
