#!/usr/bin/env python3
"""The places an industry member is spelled, as a new member would have to write them.

    scripts/member-places.py ScrapMetalWeighInTicket [--lines]
    scripts/member-places.py ScrapMetalWeighInTicket --plant [--rev REV] [--keep]

From the record's type it finds the member's names (the record, its reader and writer, its
FamilySpec and policy, its registry entry and prefix, the store members whose declarations take the
record, the dialog description, its header, and the opener and module code of its page row) and lists every tracked file under src/, tests/
and bench/ that names one of them: first the member's own files (in its sector folders, named after
it), then the shared files, each with how many of its lines name the member. The last line counts
the shared files: what adding one more member edits beyond its own files.

With --plant it adds a member instead, in a scratch copy of the tracked files (of the working tree,
or of the commit REV): the worked member's own files copied under a new name ("Scrap..." becomes
"Planted...", its module code "SCR-..." "PLT-..."), then, in each shared file a new member must
write a row in, the worked member's rows copied under the new names. It prints the shared files it
edited, with how many rows (or figures written out) each, and the count. A shared file that only uses the worked member (a
benchmark, a test of its books) takes no row; nor does one whose rows follow from the lists: the
Tools menu once it reads the page's rows, the backup once it carries a family built later by
itself, its test once it pins no newest family."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def tracked():
    out = subprocess.run(['git', '-C', ROOT, 'ls-files', 'src', 'tests', 'bench'], capture_output=True, text=True,
                         check=True).stdout.split('\n')
    return [p for p in out if p.endswith(('.h', '.cpp'))]


ROOT_READ = ROOT


def read(path):
    with open(os.path.join(ROOT_READ, path), encoding='utf-8', errors='replace') as f:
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

# The shared files a new member writes a row in (the guide's steps), each with what says, from the
# file as it stands, that the rows follow from the lists and it takes none.
PLANT_STEPS = (
    ('src/store/families/industry/{sector}/Records.h', None),
    ('{face}', None),
    ('src/store/frame/FamilyRegistryLists.h', None),
    ('src/store/backup/BackupFamilyStores.cpp', lambda text: 'carriedOf' in text),
    ('src/pages/{host}/{List}', None),
    ('src/pages/{host}/{Openers}', None),
    ('src/pages/inventory/InventoryPageTools.cpp', None),
    ('tests/pages/inventory/tst_inventorytools.cpp', None),
    ('tests/store/families/tst_familyconformance.cpp', None),
    ('tests/store/families/industry/IndustryConformance.h', None),
    ('tests/store/families/industry/IndustryConformance.cpp', None),
    ('tests/store/families/industry/tst_industryconformance.cpp', None),
    ('tests/store/families/industry/tst_industrynames.cpp', None),
    ('tests/pages/industry/IndustryDialogRegistry.h', None),
    ('tests/mainwindow/tst_registershots.cpp', None),
)
HOSTS = {'inventory': ('InventoryRegisterList.h', 'InventoryPageOpeners.cpp'),
         'documents': ('DocumentsRegisterList.h', 'DocumentsPageRegisters.cpp'),
         'pos': ('PosDeskList.h', 'PosPageDesks.cpp')}
# Figures a new member changes where they are written out: the backup's newest store, the hub's
# count, its pages' and sectors' shares of it.
PINNED = (
    ('tests/services/backup/tst_backupkeys.cpp', re.compile(r'prefixes\.last\(\)')),
    ('src/pages/hub/IndustryHubPageRegistry.cpp', re.compile(r'hubRowCount\(\) == \d+')),
    ('tests/pages/hub/tst_industryregistry.cpp',
     re.compile(r'r\.size\(\), \d+\)|QList<int>\{\d+, \d+, \d+\}|newRow\("[\w-]+"\) << \d+ << \d+')),
    ('tests/services/backup/tst_backupformat.cpp', re.compile(r'root\.size\(\), \d+\)')),
    ('tests/services/backup/tst_backupbuild.cpp', re.compile(r'root\.size\(\), \d+\)')),
    ('tests/services/backup/tst_backuprestore.cpp', re.compile(r'root\.size\(\), \d+\)')),
    # Every module's sector by its place on the hub, and the count the hub shows.
    ('tests/pages/hub/tst_industryhub.cpp', re.compile(r'"[\d ]{40,}"|All \(\d+\)')),
)


def renamer(record, code):
    first = re.match(r'[A-Z][a-z0-9]*', record).group(0)
    pairs = [(first, 'Planted'), (first.lower(), 'planted'), (first.upper(), 'PLANTED')]
    if code:
        pairs.append((code.split('-')[0] + '-', 'PLT-'))
    return lambda text: re.sub('|'.join(re.escape(a) for a, _ in pairs), lambda m: dict(pairs)[m.group(0)], text)


def unshared(text):
    """The copy's unnamed-namespace names made its own: a unity build compiles it in one unit with the
    worked member's, where the same names would clash."""
    names = set()
    for block in re.findall(r'^namespace \{\n(.*?)^\} // namespace', text, re.S | re.M):
        names.update(re.findall(r'\b(?:constexpr|const)\s[^;()=]*?\b(\w+)\s*(?:=|\[\]|\{)', block))
        names.update(re.findall(r'^(?:struct|class|enum(?: class)?)\s+(\w+)', block, re.M))
        names.update(re.findall(r'^[A-Za-z][^;{}()=]*?\b(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?$', block, re.M))
        names.update(re.findall(r'^[A-Za-z][^;{}()=]*?\b(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?\{', block, re.M))
    names = {n for n in names if 'lanted' not in n and n not in ('const', 'constexpr', 'operator')}
    if not names:
        return text
    return re.sub(r'\b(' + '|'.join(map(re.escape, names)) + r')\b', r'\1Planted', text)


def own_function(lines, at, rename):
    """The function of the member's own (its name changes with the member's) that holds line `at`,
    as (first line, last line), or None."""
    head = at
    while head > 0 and (not lines[head][:1].isalpha() or lines[head].startswith(('namespace', 'class', 'struct'))):
        head -= 1
    signature = re.match(r'[^(]*?\b(\w+)\s*\(', lines[head])
    if not signature or head + 1 >= len(lines) or lines[head + 1] != '{' or rename(signature.group(1)) == signature.group(1):
        return None
    end = next((i for i in range(head + 1, len(lines)) if lines[i] == '}'), None)
    return (head, end) if end is not None and end >= at else None


def rows_naming(text, word, rename=lambda name: name):
    """The rows that name the member: each line naming it, with the lines after it until the
    brackets it opens close (a macro row, an initialiser over several lines); inside a function of
    the member's own (a test's helper), the whole function."""
    lines = text.split('\n')
    rows, at = [], 0
    while at < len(lines):
        if not word.search(lines[at]) or lines[at].lstrip().startswith('//'):
            at += 1
            continue
        function = own_function(lines, at, rename) if lines[at][:1].isspace() else None
        if function:
            rows.append(function)
            at = function[1] + 1
            continue
        # A designated initialiser's later line: the row starts where the entry does.
        while at > 0 and lines[at].lstrip().startswith('.') and (not rows or rows[-1][1] < at - 1):
            at -= 1
        end, depth = at, 0
        while True:
            code = re.sub(r'"(?:\\.|[^"\\])*"', '""', lines[end])
            depth += sum(code.count(c) for c in '([{') - sum(code.count(c) for c in ')]}')
            if depth <= 0 or end + 1 >= len(lines):
                break
            end += 1
        rows.append((at, end))
        at = end + 1
    return lines, rows


def plant(record, rev, keep):
    scratch = tempfile.mkdtemp(prefix='member-plant-')
    if rev:
        archive = subprocess.run(['git', '-C', ROOT, 'archive', rev], capture_output=True, check=True).stdout
        subprocess.run(['tar', '-x', '-C', scratch], input=archive, check=True)
    else:
        # Every tracked file, so the copy builds as the tree does.
        every = subprocess.run(['git', '-C', ROOT, 'ls-files'], capture_output=True, text=True, check=True).stdout
        for path in filter(os.path.isfile, (os.path.join(ROOT, p) for p in every.split('\n') if p)):
            path = os.path.relpath(path, ROOT)
            os.makedirs(os.path.dirname(os.path.join(scratch, path)), exist_ok=True)
            shutil.copy(os.path.join(ROOT, path), os.path.join(scratch, path))
    # What install-deps.sh fetched (the icon font), untracked: the copy builds with the tree's.
    if os.path.isdir(os.path.join(ROOT, 'third_party')) and not os.path.exists(os.path.join(scratch, 'third_party')):
        os.symlink(os.path.join(ROOT, 'third_party'), os.path.join(scratch, 'third_party'))
    global ROOT_READ
    ROOT_READ = scratch
    files = [os.path.relpath(os.path.join(d, f), scratch) for d, _, fs in os.walk(scratch) for f in fs
             if f.endswith(('.h', '.cpp')) and os.path.relpath(d, scratch).split(os.sep)[0] in ('src', 'tests', 'bench')]
    header, sector, names = names_of(record, files)
    word = re.compile(r'\b(?:' + '|'.join(sorted(map(re.escape, names), key=len, reverse=True)) + r')\b')
    code = next((n for n in names if re.fullmatch(r'[A-Z0-9]+(?:-[A-Z0-9]+)+', n)), '')
    rename = renamer(record, code)
    sector_name = os.path.basename(sector)
    lists = (sector_face(sector, files), sector + '/Records.h')
    own = [p for p in files if f'/industry/{sector_name}/' in p and p not in lists
           and word.search(read(p)) and re.sub(r'[^a-z]', '', record.lower())[:5] in os.path.basename(p).lower()]
    for p in own:
        target = os.path.join(os.path.dirname(p), rename(os.path.basename(p)))
        with open(os.path.join(scratch, target), 'w', encoding='utf-8') as f:
            f.write(unshared(rename(read(p))))
    host = next((h for h in HOSTS if any(p.startswith(f'src/pages/{h}/industry/') for p in own)), 'inventory')
    edited = []
    for pattern, follows in PLANT_STEPS:
        path = pattern.format(sector=sector_name, face=lists[0], host=host, List=HOSTS[host][0],
                              Openers=HOSTS[host][1])
        if path not in files or (follows and follows(read(path))):
            continue
        lines, rows = rows_naming(read(path), word, rename)
        if not rows:
            continue
        for start, end in reversed(rows):
            lines[end + 1:end + 1] = [rename(line) for line in lines[start:end + 1]]
        with open(os.path.join(scratch, path), 'w', encoding='utf-8') as f:
            f.write('\n'.join(lines))
        edited.append((path, len(rows)))
    # A shared test header the member's own tests include and that holds a row of the member's (its
    # case among the compact registers'): the planted member's tests need a row of their own there.
    for test in (p for p in own if p.startswith('tests/')):
        for name in re.findall(r'^#include "([^"]+\.h)"', read(test), re.M):
            path = os.path.normpath(os.path.join(os.path.dirname(test), name))
            if path in files and path not in own and path not in (e for e, _ in edited):
                lines, rows = rows_naming(read(path), word, rename)
                if rows:
                    for start, end in reversed(rows):
                        lines[end + 1:end + 1] = [rename(line) for line in lines[start:end + 1]]
                    with open(os.path.join(scratch, path), 'w', encoding='utf-8') as f:
                        f.write('\n'.join(lines))
                    edited.append((path, len(rows)))
    for path, pin in PINNED:
        if path in files and pin.search(read(path)):
            edited.append((path, len(pin.findall(read(path)))))  # each figure, one more
    print(f'planted {rename(record)} beside {record} in {scratch}')
    print(f'  own files: {len(own)} copied')
    for path, count in edited:
        print(f'  {path}: {count} row(s)')
    print(f'{len(edited)} shared files edited to add a member')
    # What the member may write beyond its own files: a row in its page's list and in its sector's
    # lists (the sector's Records.h and face). Every other shared file is one too many.
    allowed = {lists[0], lists[1], f'src/pages/{host}/{HOSTS[host][0]}'}
    beyond = [path for path, _ in edited if path not in allowed]
    print(f'{len(beyond)} beyond its page\'s list and its sector\'s lists: ' + ', '.join(beyond))
    if not keep:
        shutil.rmtree(scratch)


def main():
    argv = sys.argv[1:]
    rev = argv[argv.index('--rev') + 1] if '--rev' in argv else None
    args = [a for a in argv if not a.startswith('--') and a != rev]
    if len(args) != 1:
        sys.exit(__doc__)
    record = args[0]
    if '--plant' in argv:
        plant(record, rev, '--keep' in argv)
        return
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
