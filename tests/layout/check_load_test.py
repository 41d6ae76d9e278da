#!/usr/bin/env python3
"""The load check fails on what would not start and passes on what would.

  check_load_test.py CHECK_LOAD_SH EXECUTABLE

Each case fills a folder from EXECUTABLE (a dynamically linked program) and runs the check over it. The
broken copy has its read-only-after-relocation segment moved onto the page after its last mapped one,
the layout fault some linkers produce: the kernel maps the program, the loader cannot protect that page
and the program does not start, while a loader-mapped look (plain ldd) would still pass it.
"""
import os
import shutil
import stat
import struct
import subprocess
import sys
import tempfile

PT_LOAD = 1
PT_GNU_RELRO = 0x6474E552


def move_relro_past_end(path):
    data = bytearray(open(path, 'rb').read())
    if data[:4] != b'\x7fELF' or data[4] != 2 or data[5] != 1:
        sys.exit(f'{path}: not a 64-bit little-endian ELF file')
    (phoff,) = struct.unpack_from('<Q', data, 0x20)
    phentsize, phnum = struct.unpack_from('<HH', data, 0x36)
    end, relro = 0, None
    for i in range(phnum):
        off = phoff + i * phentsize
        (p_type,) = struct.unpack_from('<I', data, off)
        vaddr, _, _, memsz = struct.unpack_from('<QQQQ', data, off + 16)
        if p_type == PT_LOAD:
            end = max(end, vaddr + memsz)
        elif p_type == PT_GNU_RELRO:
            relro = off
    if relro is None:
        sys.exit(f'{path}: has no read-only-after-relocation segment')
    # one whole page: the loader protects only whole pages
    page = (end + 0xFFF) & ~0xFFF
    struct.pack_into('<QQ', data, relro + 16, page, page)
    struct.pack_into('<Q', data, relro + 40, 0x1000)
    open(path, 'wb').write(data)


def run_case(check, exe, name, fill, want_ok, want_text):
    with tempfile.TemporaryDirectory() as folder:
        fill(folder, exe)
        res = subprocess.run(['bash', check, folder], capture_output=True, text=True)
        out = res.stdout + res.stderr
        ok = (res.returncode == 0) == want_ok and want_text in out
        print(f'{"ok  " if ok else "FAIL"} {name}')
        if not ok:
            print(out)
        return ok


def copy_good(folder, exe):
    shutil.copy2(exe, os.path.join(folder, 'program'))


def copy_broken(folder, exe):
    copy_good(folder, exe)
    broken = os.path.join(folder, 'broken')
    shutil.copy2(exe, broken)
    move_relro_past_end(broken)
    os.chmod(broken, os.stat(broken).st_mode | stat.S_IXUSR)


def main():
    check, exe = sys.argv[1], sys.argv[2]
    cases = [
        ('a program that starts passes', copy_good, True, 'check-load: 1 binaries, 0 do not load'),
        ('a program whose protected page is not mapped fails', copy_broken, False, 'does not load:'),
        ('an empty folder fails (nothing was checked)', lambda folder, exe: None, False, '0 binaries'),
    ]
    results = [run_case(check, exe, *case) for case in cases]
    sys.exit(0 if all(results) else 1)


if __name__ == '__main__':
    main()
