#!/usr/bin/env python3
"""The places an industry member is spelled, as a new member would have to write them.

    scripts/member-places.py ScrapMetalWeighInTicket [--lines]

From the record's type it finds the member's names (the record, its reader and writer, its
FamilySpec and policy, its registry entry and prefix, the store members whose declarations take the
record, the dialog description, its header, and the opener and module code of its page row) and lists every tracked file under src/, tests/
and bench/ that names one of them: first the member's own files (in its sector folders, named after
it), then the shared files, each with how many of its lines name the member. The last line counts
the shared files: what adding one more member edits beyond its own files."""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def tracked():
    out = subprocess.run(['git', '-C', ROOT, 'ls-files', 'src', 'tests', 'bench'], capture_output=True, text=True,
                         check=True).stdout.split('\n')
    return [p for p in out if p.endswith(('.h', '.cpp'))]


def read(path):
    with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as f:
        return f.read()


def names_of(record, files):
    header = next((p for p in files if p.startswith('src/store/families/') and p.endswith('/' + record + '.h')), None)
    if not header:
        sys.exit(f'no record header {record}.h under src/store/families/')
    names = {record}
    text = read(header)
    m = re.search(r'ZUVENIKA_(?:FAMILY|INDUSTRY)_RECORD\(\s*' + record + r'\s*,\s*(\w+)\s*,\s*(\w+)\s*,\s*\w+\s*,\s*(\w+)',
                  text)
    if m:
        names.update(m.groups())
    source = header[:-2] + '.cpp'
    code = text + (read(source) if source in files else '')
    names.update(re.findall(r'FamilyRegistry::(\w+)', code))
    names.update(re.findall(r'ZUVENIKA_INDUSTRY_RECORD\([^;]*?,\s*(\w+)\s*,\s*(k\w+Policy)\b', code, re.S)[0]
                 if 'ZUVENIKA_INDUSTRY_RECORD' in code else ())
    names.update(re.findall(r'industry::(k\w+Policy)\b', code))
    lists = read('src/store/frame/FamilyRegistryLists.h')
    for member in list(names):
        for prefix in re.findall(r'X\(' + member + r',\s*\.prefix = "(\w+)"', lists):
            names.add(prefix)
    sector = os.path.dirname(header)
    face = sector_face(sector, files)
    members = read(face) if face else ''
    for decl in re.split(r';', members):
        if re.search(r'\b' + record + r'\b', decl):
            m = re.search(r'(\w+)\s*\(', decl.split('//')[-1] if '//' in decl else decl)
            found = re.findall(r'^\s*[\w:<>, ]+?\b(\w+)\s*\(', re.sub(r'//[^\n]*', '', decl), re.M)
            names.update(found)
    # The dialog description: a page source of an industry folder including the record's header.
    include = '#include "' + header[len('src/'):] + '"'
    for p in files:
        if p.startswith('src/pages/') and '/industry/' in p and p.endswith('.h') and include in read(p):
            names.update(re.findall(r'extern const [^;]*?&?\s*(k\w+)\s*;', read(p)))
            names.add(os.path.basename(p)[:-2])  # its header, as the page's openers include it
    for listing in ('src/pages/pos/PosDeskList.h', 'src/pages/inventory/InventoryRegisterList.h',
                    'src/pages/documents/DocumentsRegisterList.h'):
        for desc in [n for n in names if n.startswith('k')]:
            for opener, code in re.findall(r'\b\w+\((\w+),\s*' + desc + r'\b[^"]*?"([^"]+)"', read(listing)):
                names.update((opener, code))  # the opener and the module code of its row
    names.discard('')
    return header, sector, names


def sector_face(sector, files):
    # The sector's face: the header of its folder named after its class ("health/HealthVault.h").
    faces = [p for p in files if os.path.dirname(p) == sector and p.endswith('Vault.h')]
    return faces[0] if faces else None


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    if len(args) != 1:
        sys.exit(__doc__)
    record = args[0]
    files = tracked()
    header, sector, names = names_of(record, files)
    word = re.compile(r'\b(?:' + '|'.join(sorted(map(re.escape, names), key=len, reverse=True)) + r')\b')
    sector_name = os.path.basename(sector)
    own, shared = [], []
    for p in files:
        hits = [n for n, line in enumerate(read(p).split('\n'), 1) if word.search(line)]
        if not hits:
            continue
        # The sector's face and its records' declarations are the sector's lists, shared by its members.
        in_folder = f'/industry/{sector_name}/' in p and p not in (sector_face(sector, files), sector + '/Records.h')
        (own if in_folder else shared).append((p, hits))
    print('names:', ', '.join(sorted(names)))
    for title, rows in (('own files', own), ('shared files', shared)):
        print(f'{title}:')
        for p, hits in rows:
            print(f'  {p}: {len(hits)} line(s)' + (f' {hits}' if '--lines' in sys.argv else ''))
    print(f'{len(own)} own files, {len(shared)} shared files name {record}')


if __name__ == '__main__':
    main()
