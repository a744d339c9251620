#!/usr/bin/env python3
# Writes the seed corpora of the fuzz targets (corpus/<target>/) from the shipped data tree and the
# colouring examples of the tests, in the input layout each target reads (see the top of its file).
# Run from anywhere; it replaces the files it makes and leaves others (saved failing inputs) alone.
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.normpath(os.path.join(here, '..', '..'))
data = os.path.join(root, 'data', 'bin')
SEP = b'\xf5'  # the piece separator of the targets (never in UTF-8)


def read(*parts):
    with open(os.path.join(*parts), 'rb') as f:
        return f.read()


def head(b, limit):
    """The first lines of b, at most limit bytes."""
    if len(b) <= limit:
        return b
    cut = b.rfind(b'\n', 0, limit)
    return b[:cut + 1] if cut > 0 else b[:limit]


def write(target, name, content):
    folder = os.path.join(here, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(content)


# INI files: whole files, then one with edits (section, key, value, what to do).
for name in ['settings.ini', 'extensions.ini', 'taglist.ini', 'corr.ini', 'Html.ini']:
    write('ini', name, read(data, name))
write('ini', 'langsettings.ini', read(data, 'lang', 'English', 'LangSettings.ini'))
write('ini', 'crlf-edits', read(data, 'settings.ini').replace(b'\n', b'\r\n') + SEP
      + SEP.join([b'general', b'UpperCaseTags', b'1']) + b'\x00'
      + SEP.join([b'run', b'6', b'"/srv/www"']) + b'\x01'
      + SEP.join([b'New section', b'key', b'clNavy']) + b'\x02'
      + SEP.join([b'histcount', b'', b'']) + b'\x03')

# Data files: a page byte (0 1251, 1 1252, 2 866, 3 KOI8-R, 8 UTF-8), then the bytes.
russian = read(data, 'lang', 'Русский', 'tidy.txt')
write('datafile', 'utf8', b'\x08' + head(russian, 1500))
write('datafile', 'utf8-bom', b'\x00\xef\xbb\xbf' + head(russian, 600))
write('datafile', 'cp1251', b'\x00' + head(russian, 1500).decode('utf-8').encode('cp1251', 'replace'))
write('datafile', 'koi8r', b'\x03' + head(russian, 800).decode('utf-8').encode('koi8_r', 'replace'))
write('datafile', 'cp866', b'\x02' + head(russian, 800).decode('utf-8').encode('cp866', 'replace'))
write('datafile', 'cp1252', b'\x01' + 'Café, naïve, €5\n'.encode('cp1252'))

# tidy.txt: the file, then words for the string arguments.
words = b'plain text <p> replacing discarding id "x" 12'
write('tidytexts', 'english', read(data, 'lang', 'English', 'tidy.txt') + SEP + words)
write('tidytexts', 'russian', russian + SEP + words)
write('tidytexts', 'formats', b'%s\n%d items\n%-10s|\n%.3s\n%5.2f\n%c\n%x %X %o %u\n100%% %s\n' + SEP + words)


# Pictures: an extension byte (0 bmp, 1 png, 2 gif, 3 jpg), then the file's first bytes.
def be16(v): return struct.pack('>H', v)


def segment(code, body): return bytes([0xFF, code]) + be16(len(body) + 2) + body


write('picturesize', 'bmp', b'\x00BM' + bytes(12) + struct.pack('<Iii', 40, 640, -480) + bytes(28))
write('picturesize', 'bmp-core', b'\x00BM' + bytes(12) + struct.pack('<IHH', 12, 32, 16) + bytes(8))
write('picturesize', 'png', b'\x01\x89PNG\r\n\x1a\n' + struct.pack('>I', 13) + b'IHDR'
      + struct.pack('>II', 800, 600) + bytes([8, 2, 0, 0, 0]))
write('picturesize', 'gif', b'\x02GIF89a' + struct.pack('<HH', 120, 60) + bytes(3))
frame = bytes([8]) + be16(480) + be16(640) + bytes([3]) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1])
write('picturesize', 'jpeg', b'\x03\xff\xd8' + segment(0xE0, b'JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00')
      + segment(0xC4, bytes([1]) * 30) + segment(0xC0, frame) + segment(0xDA, bytes(10)) + b'\x12\xff\xd9')

# Colour files: a scheme byte (an index into the schemes with colour files), then the file.
for i, name in enumerate(['Html.ini', 'CSS.ini', 'JavaScript.ini', 'PHP.ini', 'Perl.ini']):
    write('colourfile', name.replace('.ini', '').lower(), bytes([i * 3]) + read(data, name))

# Completion lists: flags (1 placeholders, 2 upper-case list, 4 UpperCaseTags, 8 a language table),
# the display file, the insert file, the typed word and the language file.
complete = os.path.join(data, 'complete')
write('completionlist', 'tags', b'\x0f' + head(read(complete, 'tagsd.txt'), 800) + SEP
      + head(read(complete, 'tags.txt'), 400) + SEP + b'b' + SEP + b'zero\none\ntwo\n')
write('completionlist', 'attributes', b'\x0b' + read(complete, 'tags', 'ad.txt') + SEP
      + read(complete, 'tags', 'a.txt') + SEP + b'HR' + SEP)
write('completionlist', 'css', b'\x00' + head(read(complete, 'css', 'cssd.txt'), 800) + SEP
      + head(read(complete, 'css', 'css.txt'), 800) + SEP + b'back' + SEP)
write('completionlist', 'placeholders', b'\x09word\t{%lang 1%} and {%lang 2%}\nx\t{%lang 1%}{%lang 1 %}\n'
      b'y\t{%lang 99%}\n\ttab first\r\n' + SEP + b'w\r\nx\n' + SEP + b'' + SEP + b'zero\r\n{%lang 1%}\rtwo')

# Shortcut files.
write('shortcutfile', 'shortcuts.ini', read(data, 'shortcuts.ini'))
write('shortcutfile', 'shortcutsdef.ini', read(data, 'shortcutsdef.ini'))
write('shortcutfile', 'bad-lines', b'[shortcuts]\r\nSave1=16467\r\nOpen1=$4F\r\nN1=-1\r\nN2=65536\r\nN3=abc\r\nN4\r\n'
      b'N5= 0x2000 \r\n[other]\r\nx=1\r\n')

# Lexers: a scheme byte (its place in the scheme list), the example text, then edits: position
# (2 bytes, little-endian), removed count, flags (1: colour only up to a line, 2: change scheme) and
# the inserted bytes.
schemes = ['', 'web', 'html', 'asma', 'bat', 'c', 'idl', 'css', 'ini', 'java', 'js', 'pas', 'perl', 'php',
           'python', 'sql', 'tcl', 'unix', 'vbs', 'xml']
cases = os.path.join(root, 'tests', 'documents', 'colouring')
for index, scheme in enumerate(schemes):
    if not scheme:
        continue
    folder = os.path.join(cases, scheme)
    example = [f for f in sorted(os.listdir(folder)) if f.startswith('example.') and not f.endswith(('.styled', '.new'))]
    text = head(read(folder, example[0]), 1500)

    def edit(pos, removed, flags, inserted):
        return SEP + struct.pack('<HBB', pos, removed, flags) + inserted
    edits = (edit(0, 0, 0, b'/*') + edit(len(text) // 2, 0, 1 | (5 << 2), b'"\n')
             + edit(len(text) // 3, 4, 0, b'\r\n<?php ') + edit(0, 2, 0, b''))
    write('lexers', scheme, bytes([index]) + text + edits)

# FTP listing lines: the current time (8 bytes, little-endian seconds since 1970), then one line.
now = struct.pack('<q', 1718452800)  # 2024-06-15 12:00 UTC
for name, line in [
        ('eplf', b'+i8388621.44468,m839956783,r,s10376,\tRFCEPLF'),
        ('unix', b'-rw-r--r--   1 owner  group  2048 Mar  5 14:30 index.htm'),
        ('unix-year', b'drwxr-xr-x   2 owner  group   512 Mar  5  2004 images'),
        ('unix-link', b'lrwxrwxrwx   1 root     other          7 Jan 25 00:17 bin -> usr/bin'),
        ('netpresenz', b'drwxrwxr-x               folder        2 May 10  1996 network'),
        ('netware', b'd [R----F--] supervisor            512       Jan 16 18:53    login'),
        ('vms', b'CII-MANUAL.TEX;1  213/216  29-JAN-1996 03:33:12  [ANONYMOU,ANONYMOUS]   (RWED,RWED,,)'),
        ('vms-dir', b'CORE.DIR;1      1  8-SEP-1996 16:09 [SYSTEM] (RWE,RWE,RE,RE)'),
        ('dos', b'04-14-00  03:47PM                  589 readme.htm'),
        ('dos-dir', b'2002-09-02  18:48       <DIR>          18-dos-longyear dir'),
        ('dos-semicolon', b'04-14-00  03:47PM                  589 read;me.htm')]:
    write('ftplisting', name, now + line)
write('ftplisting', 'new-year', struct.pack('<q', 1704067200) + b'-rw-r--r-- 1 o g 10 Dec 31 23:59 file')

# Macro files: the file's bytes (texts that are not UTF-8 read in Windows-1251).
def macro(*events):
    return struct.pack('<i', len(events)) + b''.join(events)


def plain(code, repeat=1): return struct.pack('<HB', code, repeat)
def char(c, repeat=1): return struct.pack('<HcB', 511, c, repeat)
def text(s, repeat=1): return struct.pack('<Hi', 630, len(s) + 1) + s + b'\x00' + bytes([repeat])
def position(code, column, line, repeat=1): return struct.pack('<HBii', code, repeat, column, line)


write('macrofile', 'typing', macro(char(b'a'), char(b'b', 3), plain(509), text('Привет'.encode()),
                                   plain(501), plain(2, 4)))
write('macrofile', 'positions', macro(position(17, 3, 2), position(117, 1, 5), position(351, 0, 0),
                                      position(360, 7, 1), plain(301), plain(310), plain(104, 2)))
write('macrofile', 'cp1251', macro(char(b'\xe4'), text('строка'.encode('cp1251')), plain(513)))
write('macrofile', 'tags', macro(text(b'<b>'), text(b'</b>'), plain(1, 4), plain(603), plain(605)))
write('macrofile', 'empty', macro())
