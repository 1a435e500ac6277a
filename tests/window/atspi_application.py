# SPDX-License-Identifier: MIT
"""The program as the AT-SPI tests find it on the accessibility bus, shared by the scripts beside it."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(name, seconds=20):
    """The application of that name, once it shows a window; the test ends where none does within seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_name() == name and app.get_child_count() > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"no application named {name} on the accessibility bus")
