#!/usr/bin/env python3
"""The web page in headless chromium, driven through WebDriver as a person
uses it: typing into the inputs, choosing, clicking and pressing keys. Every
picture is read from the page's canvas and compared with the renderer's PNG
of the same inputs, pixel for pixel outside the boxes of the numbers (the
page draws its digits with the browser's fonts).

    page_test.py --site build/web --renderer path/to/thickline-render

Exits 77 (skipped) when the site has not been built, the browser is
missing, or the name localhost does not resolve (chromedriver reaches the
browser by that name; a machine without /etc/hosts has no such name)."""

import argparse
import base64
import functools
import http.server
import io
import json
import os
import socket
import subprocess
import sys
import tempfile
import threading
import unittest

SKIPPED = 77
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

try:
    from PIL import Image, ImageChops, ImageDraw
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.common.exceptions import TimeoutException
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support import expected_conditions
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError as missing:
    print(f"{missing.name} is missing (python3-selenium, python3-pil): skipped")
    sys.exit(SKIPPED)

OCTANT_MESSAGE = "Invalid Coordinates - Line not in first Octant"
PICTURE_SIZE = (611, 361)
ARGS = None


# --- the page served and the browser -------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


def serve(site):
    """Serves the site on 127.0.0.1 from a free port; returns the server."""
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(profile, language="en-US", scale=1):
    """Chromium with a new empty profile in the folder profile."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--lang={language}",
                 f"--force-device-scale-factor={scale}",
                 f"--user-data-dir={profile}"):
        options.add_argument(flag)
    # Chromium's sandbox refuses to run as root.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_window_size(900, 1000)
    return driver


# --- the renderer, the oracle --------------------------------------------

def render(method, start, end, thickness="5.5", variation="0", pattern=0,
           start_points_only=False, separator="."):
    """The renderer's picture and cells for the texts, as a freshly started
    window draws them with one click."""
    with tempfile.TemporaryDirectory() as folder:
        png = os.path.join(folder, "picture.png")
        drawing = os.path.join(folder, "drawing.json")
        command = [ARGS.renderer, "--method", method, "--start", start, "--end", end,
                   "--thickness", thickness, "--variation", variation,
                   "--pattern", str(pattern), "--decimal-separator", separator,
                   "--png", png, "--json", drawing]
        if start_points_only:
            command.append("--start-points-only")
        status = subprocess.run(command, capture_output=True).returncode
        if status not in (0, 1):
            raise AssertionError(f"renderer exited with {status}: {command}")
        with open(drawing) as file:
            cells = json.load(file)["cells"]
        return Image.open(png).convert("RGB"), cells


def text_boxes(cells):
    """Bounds of every text the picture holds: the column and row numbers of
    the grid and the cells' numbers, each at the place the grid's geometry
    gives it, six pixels a character wide and 13 pixels high. Both pictures'
    digits of the 11-pixel serif face are 5.5 pixels wide, and its box 13
    pixels high, so a number of two digits leaves the right outline of its
    cell to be compared."""
    def screen(x, y):
        return x * 25 + 10, PICTURE_SIZE[1] - y * 25 - 10

    texts = [(screen(i, 0), 4, str(i)) for i in range(25)]
    texts += [(screen(0, j), 4, str(j)) for j in range(15)]
    texts += [(screen(x, y), None, str(number)) for number, x, y, _, _ in cells]
    boxes = []
    for (sx, sy), label_offset, text in texts:
        left, top = (sx - 4, sy - 4) if label_offset else (sx - 3, sy - 6)
        boxes.append((left, top, left + 6 * len(text), top + 13))
    return boxes


# --- the page as a person uses it ----------------------------------------

class PageTest(unittest.TestCase):
    language = "en-US"
    scale = 1

    @classmethod
    def setUpClass(cls):
        cls.server = serve(ARGS.site)
        cls.address = f"http://127.0.0.1:{cls.server.server_port}/"
        cls.profile = tempfile.TemporaryDirectory(prefix="thickline-web-")
        cls.driver = start_browser(cls.profile.name, cls.language, cls.scale)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.profile.cleanup()

    def tearDown(self):
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the browser's console")
        loaded = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map((entry) => entry.name);")
        self.assertEqual([name for name in loaded if not name.startswith(self.address)], [],
                         "requests to other hosts")

    def open(self, query=""):
        self.driver.get(self.address + query)
        self.wait_for_page()

    def wait_for_page(self):
        WebDriverWait(self.driver, 10).until(
            expected_conditions.presence_of_element_located((By.CSS_SELECTOR, "button[data-method]")))

    def box(self, name):
        return self.driver.find_element(By.ID, name)

    def type_into(self, name, text):
        box = self.box(name)
        box.click()
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(Keys.DELETE)
        if text:
            box.send_keys(text)

    def button(self, caption):
        return self.driver.find_element(By.XPATH, f"//button[normalize-space()='{caption}']")

    def fill(self, start, end, thickness, variation, pattern, start_points_only):
        self.type_into("start", start)
        self.type_into("end", end)
        self.type_into("thickness", thickness)
        self.type_into("variation", variation)
        Select(self.box("pattern")).select_by_index(pattern)
        if self.box("startpoints").is_selected() != start_points_only:
            self.box("startpoints").click()

    def draw(self, caption, start, end, thickness, variation, pattern, start_points_only):
        """Opens the page, types the texts, makes the choices and presses
        the button of the caption, as a user draws a line."""
        self.open()
        self.fill(start, end, thickness, variation, pattern, start_points_only)
        self.button(caption).click()

    def values(self):
        return tuple(self.box(name).get_attribute("value")
                     for name in ("start", "end", "thickness", "variation"))

    def wait_for_values(self, values):
        try:
            WebDriverWait(self.driver, 10).until(lambda driver: self.values() == values)
        except TimeoutException:
            self.assertEqual(self.values(), values)

    def notes(self):
        return [item.text for item in self.driver.find_elements(By.CSS_SELECTOR, "#notes li")]

    def canvas_picture(self):
        data = self.driver.execute_script(
            "return document.getElementById('picture').toDataURL('image/png');")
        return Image.open(io.BytesIO(base64.b64decode(data.split(",", 1)[1]))).convert("RGB")

    def picture_pixels(self):
        """The canvas as picture pixels: each must be a square of whole
        device pixels of one colour."""
        canvas = self.canvas_picture()
        width, height = PICTURE_SIZE
        self.assertEqual(canvas.size, (width * self.scale, height * self.scale))
        if self.scale == 1:
            return canvas
        squares = 0
        for y in range(height):
            for x in range(width):
                colours = {canvas.getpixel((x * self.scale + i, y * self.scale + j))
                           for i in range(self.scale) for j in range(self.scale)}
                squares += len(colours) != 1
        self.assertEqual(squares, 0, "picture pixels that are not one colour on the screen")
        return canvas.resize((width, height), Image.NEAREST)

    def assert_picture(self, name, expected, cells):
        self.assert_pixels(name, self.picture_pixels(), expected, text_boxes(cells))

    def assert_pixels(self, name, actual, expected, boxes):
        """actual's pixels equal expected's outside the boxes; on a
        difference both pictures are kept for a look."""
        self.assertEqual(actual.size, expected.size)
        # The pixels that differ, black where they agree and in the boxes.
        difference = ImageChops.difference(actual, expected)
        mask = ImageDraw.Draw(difference)
        for left, top, right, bottom in boxes:
            mask.rectangle((left, top, right - 1, bottom - 1), fill=(0, 0, 0))
        differ = []
        if difference.getbbox():
            differ = [(x, y) for y in range(expected.size[1]) for x in range(expected.size[0])
                      if difference.getpixel((x, y)) != (0, 0, 0)]
            folder = os.path.join(os.getcwd(), "web-test-pictures")
            os.makedirs(folder, exist_ok=True)
            actual.save(os.path.join(folder, f"{name}-page.png"))
            expected.save(os.path.join(folder, f"{name}-renderer.png"))
        self.assertEqual(differ[:10], [], f"{len(differ)} pixels differ outside the numbers' boxes")


class Drawing(PageTest):
    # Texts and choices as typed, the button, and what the renderer takes.
    CASES = [
        ("thin-default", "4  2", "20  8", "5.5", "0", 0, False, "Thin Line", "thin"),
        ("perp-checkerboard", "4  2", "20  8", "5.5", "0", 3, False, "Thick (perp)", "perp"),
        ("perp-varied", "1 1", "22 5", "2", "6", 1, False, "Thick (perp)", "perp"),
        ("par-diagonal", "2 3", "23 9", "4.5", "0", 4, False, "Thick (par)", "par"),
        ("par-start-points", "0 0", "24 13", "7", "0", 5, True, "Thick (par)", "par"),
    ]

    def test_each_button_draws_the_renderers_picture(self):
        for name, start, end, thickness, variation, pattern, only, caption, method in self.CASES:
            with self.subTest(name):
                self.draw(caption, start, end, thickness, variation, pattern, only)
                expected, cells = render(method, start, end, thickness, variation, pattern, only)
                self.assert_picture(name, expected, cells)
                self.assertEqual(self.notes(), [])

    def test_keys_alone_draw(self):
        self.open()
        self.type_into("end", "18 3")
        # From the end point's box the focus moves on to the buttons.
        active = self.driver.switch_to.active_element
        for _ in range(12):
            active.send_keys(Keys.TAB)
            active = self.driver.switch_to.active_element
            if active.text == "Thick (par)":
                break
        self.assertEqual(active.text, "Thick (par)")
        active.send_keys(Keys.SPACE)
        expected, cells = render("par", "4  2", "18 3")
        self.assert_picture("keys", expected, cells)

    def test_a_text_that_does_not_convert_falls_back_and_says_so(self):
        self.open()
        self.assertIn("\u201C.\u201D", self.box("separator").text)
        self.type_into("thickness", "5,5")
        self.type_into("start", "4 x")
        self.button("Thick (perp)").click()
        self.assertEqual(self.notes(), ["\u201C4 x\u201D read as 4  0",
                                        "\u201C5,5\u201D read as 3"])
        expected, cells = render("perp", "4 x", "20  8", thickness="5,5")
        self.assert_picture("fallback", expected, cells)

    def test_a_refused_line_shows_the_message_on_the_empty_grid(self):
        self.open()
        self.type_into("end", "4 9")
        self.button("Thin Line").click()
        dialog = self.box("message")
        self.assertTrue(dialog.is_displayed())
        self.assertEqual(self.box("message-text").text, OCTANT_MESSAGE)
        expected, cells = render("thin", "4  2", "4 9")
        self.assertEqual(cells, [])
        self.assert_picture("refused", expected, cells)
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertFalse(dialog.is_displayed())

    def test_help_shows_and_hides_the_help_text(self):
        self.open()
        panel = self.box("help")
        self.assertFalse(panel.is_displayed())
        self.button("Help").click()
        self.assertTrue(panel.is_displayed())
        lines = panel.get_attribute("value").split("\n")
        self.assertEqual(len(lines), 22)
        self.assertEqual(lines[0],
                         "Use this demo program to explore Murphy's Modification to Bresenham's")
        self.assertEqual(lines[21], "Click Help again to remove this panel." + 19 * " " + "- Verlane")
        self.button("Help").click()
        self.assertFalse(panel.is_displayed())


class Address(PageTest):
    def test_the_address_restores_a_drawing_and_back_undoes_a_change(self):
        self.draw("Thick (perp)", "3 1", "21 6", "4", "2", 2, False)
        first = self.driver.current_url
        self.assertIn("method=perp", first)
        self.assertIn("thickness=4", first)

        # A link opened afresh shows the same inputs and picture.
        self.driver.get("about:blank")
        self.driver.get(first)
        self.wait_for_page()
        self.assertEqual(self.values(), ("3 1", "21 6", "4", "2"))
        self.assertEqual(Select(self.box("pattern")).first_selected_option.text, "Transverse stripes")
        expected, cells = render("perp", "3 1", "21 6", "4", "2", 2)
        self.assert_picture("address", expected, cells)

        self.type_into("end", "23 2")
        self.button("Thick (par)").click()
        self.assertNotEqual(self.driver.current_url, first)
        self.driver.back()
        self.wait_for_values(("3 1", "21 6", "4", "2"))
        self.assertEqual(self.driver.current_url, first)
        self.assert_picture("back", expected, cells)

        self.driver.forward()
        self.wait_for_values(("3 1", "23 2", "4", "2"))
        self.assertNotEqual(self.driver.current_url, first)
        expected, cells = render("par", "3 1", "23 2", "4", "2", 2)
        self.assert_picture("forward", expected, cells)


class CommaAndDenseScreen(PageTest):
    """A German browser on a screen of two device pixels per CSS pixel."""
    language = "de-DE"
    scale = 2

    def test_the_comma_is_the_separator_and_the_picture_stays_crisp(self):
        self.open()
        self.assertIn("\u201C,\u201D", self.box("separator").text)
        self.assertEqual(self.values(), ("4  2", "20  8", "5,5", "0"))
        self.type_into("thickness", "2,5")
        self.button("Thick (par)").click()
        self.assertEqual(self.notes(), [])
        expected, cells = render("par", "4  2", "20  8", "2,5", separator=",")
        self.assert_picture("comma-dense", expected, cells)


def why_not_run(site):
    """Why the browser tests cannot run here, or None when they can."""
    if not os.path.exists(os.path.join(site, "thickline-core.wasm")):
        return f"no web page built in {site} (scripts/web builds it)"
    for program in (CHROMIUM, CHROMEDRIVER):
        if not os.access(program, os.X_OK):
            return f"{program} is missing (chromium, chromium-driver)"
    try:
        socket.getaddrinfo("localhost", None)
    except socket.gaierror:
        return "the name localhost does not resolve here, and chromedriver needs it"
    return None


def run_tests(arguments):
    """Reads the options into ARGS and runs this module's or the caller's
    tests; the exit status, SKIPPED when they cannot run here."""
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--renderer", required=True)
    ARGS, rest = parser.parse_known_args(arguments[1:])
    reason = why_not_run(ARGS.site)
    if reason:
        print(f"{reason}: skipped")
        return SKIPPED
    result = unittest.main(module="__main__", argv=[arguments[0], *rest], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(run_tests(sys.argv))
