#!/usr/bin/env python3
"""Status words of the industry records spelled outside their record's header.

A record's status words are the default of its `status` member and the words its operations,
its dialog and its policy assign to or compare with a status. Each is to be named once, as a
constant in the record's header, and read from there. This lists every quoted status word of a
record found in a file of that record (its operations source, the pages that include its
header) other than the header, one `record word file` a line; --count prints only how many,
--check exits 1 when there is any. Comments are not read.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
STORE = SRC / "store" / "families" / "industry"

WORD = r'"([a-z][a-z0-9_]*)"'
TAIL = re.compile(r'ZUVENIKA_INDUSTRY_TAIL\(F,\s*' + WORD + r'\)')
FIELD = re.compile(r'F\(Text,\s*status,\s*' + WORD + r'\)')
# A line that sets or compares a status: `.status = …`, `status == …`, a policy's `.status = "…"`,
# a setter's `newStatus`, a ternary picking between two words.
STATUS_LINE = re.compile(r'\b(status|newStatus|[A-Za-z]*Status)\b\s*(==|!=|=[^=]|\?)|(==|!=)\s*[A-Za-z_.]*\bstatus\b'
                         r'|\bstatus\b\)?\s*\?|set[A-Za-z]*Status\(')


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def status_words(text):
    words = set()
    for line in strip_comments(text).splitlines():
        line = re.sub(r'\.auditType\s*=\s*"[^"]*"', '', line)
        if STATUS_LINE.search(line):
            words.update(re.findall(WORD, line))
    return words


def main():
    sources = [p for p in SRC.rglob("*") if p.suffix in (".h", ".cpp")]
    texts = {p: p.read_text(encoding="utf-8", errors="replace") for p in sources}
    includes = {p: set(re.findall(r'#include "([^"]+)"', t)) for p, t in texts.items()}
    found = []
    for header in sorted(STORE.glob("*/*.h")):
        code = strip_comments(texts[header])
        own = set(TAIL.findall(code)) | set(FIELD.findall(code))
        if not own and not re.search(r'ZUVENIKA_INDUSTRY_TAIL\(|F\(Text,\s*status,', code):
            continue
        # the words the header names: its constants
        own |= set(re.findall(r'inline constexpr char k' + header.stem + r'\w*\[\] = ' + WORD, code))
        rel = str(header.relative_to(SRC))
        files = {header.with_suffix(".cpp")} if header.with_suffix(".cpp") in texts else set()
        for p, inc in includes.items():
            if rel in inc and p != header:
                files.add(p)
                if p.suffix == ".h" and p.with_suffix(".cpp") in texts:
                    files.add(p.with_suffix(".cpp"))
        words = set(own)
        # The words are gathered from the industry files only: a board elsewhere that includes the
        # header may compare the statuses of other records too.
        gathered = [f for f in files if "/industry/" in str(f)]
        for f in gathered:
            words |= status_words(texts[f])
        # A word on a line with one of the record's statuses (a ternary, a list of them) is one too.
        named = re.compile(r'\bk' + header.stem + r'[A-Z]\w*')
        grown = True
        while grown:
            grown = False
            for f in gathered:
                for line in strip_comments(texts[f]).splitlines():
                    if named.search(line) or any(f'"{w}"' in line for w in words):
                        new = set(re.findall(WORD, re.sub(r'\.auditType\s*=\s*"[^"]*"', '', line))) - words
                        if new:
                            words |= new
                            grown = True
        for f in sorted(files):
            code = strip_comments(texts[f])
            for w in sorted(words):
                if f'"{w}"' in code:
                    found.append((header.stem, w, str(f.relative_to(ROOT))))
    if "--count" in sys.argv:
        print(len(found))
    else:
        for row in found:
            print(*row)
    if "--check" in sys.argv and found:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
