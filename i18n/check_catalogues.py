#!/usr/bin/env python3
"""Checks Glowmere's catalogues.

    check_catalogues.py FOLDER                     every glowmere_*.ts in FOLDER is complete
    check_catalogues.py FOLDER --lupdate LUPDATE --sources ROOT --lupdate-options "-a;-b" --folders F...
                                                   and in step with the sources in ROOT's folders F,
                                                   read as the update_translations target reads them

Complete means: every message translated, none left unfinished or vanished; as many plural forms
as the language has; the same placeholders (%1 to %99 and %n) and the same accelerators (&x) as
the source text. In step means that running lupdate over the sources changes no catalogue.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms Qt's lrelease knows for each language.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "pl": 3, "ru": 3,
                "zh_CN": 1, "ja": 1, "ar": 6}

PLACEHOLDER = re.compile(r"%(?:n|L?\d{1,2})")
ACCELERATOR = re.compile(r"&(?!&)[^\s&;]")


def language_of(path):
    return path.stem.split("_", 1)[1]


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def accelerators(text):
    return len(ACCELERATOR.findall((text or "").replace("&&", "")))


def check_catalogue(path):
    language = language_of(path)
    problems = []
    root = ET.parse(path).getroot()
    if root.get("language") is None:
        problems.append("no language attribute")
    forms = PLURAL_FORMS.get(language)
    if forms is None:
        return [f"no plural rule known for {language}"]
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                problems.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                texts = [form.text or "" for form in translation.findall("numerusform")]
                if len(texts) != forms:
                    problems.append(f"{where}: {len(texts)} plural forms, {language} has {forms}")
            else:
                texts = [translation.text or ""]
            for text in texts:
                if not text.strip():
                    problems.append(f"{where}: empty")
                elif placeholders(text) != placeholders(source):
                    problems.append(f"{where}: placeholders {placeholders(text)} in {text!r}, "
                                    f"the source has {placeholders(source)}")
                if accelerators(text) != accelerators(source):
                    problems.append(f"{where}: accelerators differ in {text!r}")
    return [f"{path.name}: {problem}" for problem in problems]


def check_in_step(catalogues, lupdate, options, sources, folders):
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in catalogues:
            copy = pathlib.Path(scratch) / path.name
            shutil.copy(path, copy)
            copies.append(copy)
        english = [c for c in copies if language_of(c) == "en"]
        others = [c for c in copies if language_of(c) != "en"]
        runs = [(others, [])]
        if english:
            runs.append((english, ["-pluralonly"]))
        for files, extra in runs:
            subprocess.run([lupdate, *options, *extra, *folders, "-ts", *map(str, files)],
                           cwd=sources, check=True, stdout=subprocess.DEVNULL)
        for path, copy in zip(catalogues, copies):
            if path.read_bytes() != copy.read_bytes():
                problems.append(f"{path.name}: out of step with the sources; build the "
                                "update_translations target and translate what it adds")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--lupdate")
    parser.add_argument("--sources", type=pathlib.Path)
    parser.add_argument("--lupdate-options", default="")
    parser.add_argument("--folders", nargs="*", default=[])
    args = parser.parse_args()
    catalogues = sorted(args.folder.glob("glowmere_*.ts"))
    if not catalogues:
        print(f"no catalogues in {args.folder}")
        return 1
    problems = [p for path in catalogues for p in check_catalogue(path)]
    if args.lupdate:
        options = [option for option in args.lupdate_options.split(";") if option]
        problems += check_in_step(catalogues, args.lupdate, options, args.sources, args.folders)
    for problem in problems:
        print(problem)
    print(f"{len(catalogues)} catalogues, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
