#!/usr/bin/env python3
"""Small X11 helpers for the benches, on $DISPLAY through libX11 (no other package needed).

  xscreen.py hide          unmaps every top-level window: a window nobody can see
  xscreen.py grab OUT.png  writes what the screen shows (the root window) as a PNG
"""
import ctypes
import ctypes.util
import struct
import sys
import zlib

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
x11.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


class XImage(ctypes.Structure):
    # The head of Xlib's XImage, as far as the pixel data.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def display():
    d = x11.XOpenDisplay(None)
    if not d:
        sys.exit("xscreen: cannot open the display")
    return d


def hide():
    d = display()
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x11.XQueryTree(d, x11.XDefaultRootWindow(d), ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
    for i in range(count.value):
        x11.XUnmapWindow(d, children[i])
    x11.XSync(d, 0)


def grab(path):
    d = display()
    width, height = x11.XDisplayWidth(d, 0), x11.XDisplayHeight(d, 0)
    image = ctypes.cast(x11.XGetImage(d, x11.XDefaultRootWindow(d), 0, 0, width, height, ALL_PLANES, Z_PIXMAP),
                        ctypes.POINTER(XImage)).contents
    if image.bits_per_pixel != 32:
        sys.exit(f"xscreen: {image.bits_per_pixel} bits a pixel is not handled")
    raw = ctypes.string_at(image.data, image.bytes_per_line * height)
    rows = b"".join(b"\0" + bytes(b for px in range(width) for b in (raw[y * image.bytes_per_line + px * 4 + 2],
                                                                        raw[y * image.bytes_per_line + px * 4 + 1],
                                                                        raw[y * image.bytes_per_line + px * 4]))
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    if sys.argv[1:2] == ["hide"]:
        hide()
    elif sys.argv[1:2] == ["grab"] and len(sys.argv) == 3:
        grab(sys.argv[2])
    else:
        sys.exit(__doc__)
