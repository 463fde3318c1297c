#!/usr/bin/env python3
"""What the real-window test needs besides xdotool.

  window.py close WINDOW   asks the X window WINDOW to close, as a window manager does when its close button is
                           pressed (the WM_DELETE_WINDOW message of the window's protocols)
  window.py signed-in URL  waits until the client's version check has reached the back end at URL carrying a
                           stored session, then prints the chips the back end's ledger holds for that device
"""
import ctypes
import json
import sys
import time
import urllib.request

WAIT_SECONDS = 60


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]


def close(window):
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("window.py: no X display")
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = window
    event.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.message.data[1] = 0  # CurrentTime
    if not x.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
        sys.exit("window.py: the close request could not be sent")
    x.XFlush(display)
    x.XCloseDisplay(display)


def control(url, route):
    with urllib.request.urlopen(f"{url}/control/{route}", timeout=10) as answer:
        return json.load(answer)


def signed_in(url):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for request in control(url, "requests")["requests"]:
            if request["path"] != "/auth/app-version":
                continue
            body = json.loads(request["body"])
            if body.get("ZentToken"):
                print(control(url, "account?udid=" + body["udid"])["chips"])
                return
        time.sleep(0.5)
    sys.exit("window.py: no version check with a stored session reached the back end")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "close":
        close(int(sys.argv[2]))
    elif len(sys.argv) == 3 and sys.argv[1] == "signed-in":
        signed_in(sys.argv[2])
    else:
        sys.exit(__doc__)
