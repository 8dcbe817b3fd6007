#!/usr/bin/env python3
"""The page's exports in headless chromium, saved as a person saves them,
with the buttons, as downloads: the drawing and the trace as JSON byte for
byte the renderer's, the picture's PNG its pixels outside the numbers'
boxes, the SVG the renderer's drawing element for element, and the GIF the
renderer's frames; from the drawing view and from Step Through.

    export_test.py --site build/web --renderer path/to/thickline-render

Exits 77 (skipped) where the page's tests cannot run (page_test.why_not_run).
"""

import io
import json
import os
import subprocess
import sys
import tempfile
import time
import urllib.parse
import xml.etree.ElementTree as ElementTree

import page_test
from page_test import SKIPPED, PageTest, text_boxes

try:
    from PIL import Image, ImageSequence
    from selenium.webdriver.common.by import By
except ImportError:
    sys.exit(SKIPPED)


def rendered(method, start, end, thickness, variation, pattern, start_points_only):
    """The renderer's files for the texts: png, svg, json, trace and gif."""
    names = {"png": "picture.png", "svg": "picture.svg", "json": "drawing.json",
             "trace": "trace.json", "gif": "animation.gif"}
    with tempfile.TemporaryDirectory() as folder:
        command = [page_test.ARGS.renderer, "--method", method, "--start", start, "--end", end,
                   "--thickness", thickness, "--variation", variation, "--pattern", str(pattern)]
        if start_points_only:
            command.append("--start-points-only")
        for option, name in names.items():
            command += [f"--{option}", os.path.join(folder, name)]
        status = subprocess.run(command, capture_output=True).returncode
        if status not in (0, 1):
            raise AssertionError(f"renderer exited with {status}: {command}")
        files = {}
        for option, name in names.items():
            with open(os.path.join(folder, name), "rb") as file:
                files[option] = file.read()
        return files


def picture(data):
    return Image.open(io.BytesIO(data)).convert("RGB")


def frames(data):
    """The frames of a GIF as shown, with their durations."""
    animation = Image.open(io.BytesIO(data))
    return [(frame.convert("RGB"), frame.info.get("duration"))
            for frame in ImageSequence.Iterator(animation)]


def paintings(data):
    """What an SVG paints, in order, each element with the colours it takes
    from its groups: rectangles as (x, y, width, height, fill), texts as
    (x, y, text, face, size, fill), lines as (points, stroke); the width of
    a text's box (the rectangle painted just before it) as None, since the
    page measures text with the browser's fonts."""
    found = []

    def walk(node, fill, stroke):
        fill = node.get("fill", fill)
        stroke = node.get("stroke", stroke)
        tag = node.tag.rsplit("}", 1)[-1]
        if tag == "rect":
            found.append(["rect", node.get("x"), node.get("y"), node.get("width"),
                          node.get("height"), fill])
        elif tag == "text":
            if found and found[-1][0] == "rect":
                found[-1][3] = None
            found.append(["text", node.get("x"), node.get("y"), node.text, node.get("font-family"),
                          node.get("font-size"), fill])
        elif tag == "polyline":
            found.append(["polyline", node.get("points").split(), stroke])
        for child in node:
            walk(child, fill, stroke)

    walk(ElementTree.fromstring(data), None, None)
    return found


class Exports(PageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.downloads = tempfile.TemporaryDirectory(prefix="thickline-downloads-")
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": cls.downloads.name})

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.downloads.cleanup()

    def save(self, group, kind, name):
        """Clicks the group's button of kind and returns the bytes of the
        file it downloads as name."""
        self.driver.find_element(By.CSS_SELECTOR, f"#{group} [data-export='{kind}']").click()
        path = os.path.join(self.downloads.name, name)
        deadline = time.monotonic() + 20
        while not os.path.exists(path) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(os.path.exists(path), f"no download {name}: {os.listdir(self.downloads.name)}")
        with open(path, "rb") as file:
            data = file.read()
        os.remove(path)
        return data

    def assert_frames(self, name, actual, expected, boxes):
        self.assertEqual([duration for _, duration in actual], [duration for _, duration in expected])
        for index, ((page, _), (renderer, _)) in enumerate(zip(actual, expected)):
            self.assert_pixels(f"{name}-frame{index}", page, renderer, boxes)


class DrawingExports(Exports):
    # Texts and choices as typed, the button, and what the renderer takes.
    CASES = [
        ("perp-checkerboard", "4  2", "20  8", "5.5", "0", 3, False, "Thick (perp)", "perp"),
        ("par-start-points", "0 0", "24 13", "7", "0", 5, True, "Thick (par)", "par"),
        ("thin-fallback", "4 x", "22 9", "5,5", "0", 0, False, "Thin Line", "thin"),
        ("refused", "4  2", "4 9", "5.5", "0", 0, False, "Thin Line", "thin"),
    ]

    def test_each_export_is_the_renderers(self):
        for name, start, end, thickness, variation, pattern, only, caption, method in self.CASES:
            with self.subTest(name):
                self.draw(caption, start, end, thickness, variation, pattern, only)
                if self.box("message").is_displayed():
                    self.driver.find_element(By.CSS_SELECTOR, "#message button").click()
                expected = rendered(method, start, end, thickness, variation, pattern, only)
                prefix = f"thickline-{method}"
                self.assertEqual(self.save("drawing-exports", "drawing", f"{prefix}.json"),
                                 expected["json"])
                self.assertEqual(self.save("drawing-exports", "trace", f"{prefix}-trace.json"),
                                 expected["trace"])
                cells = json.loads(expected["json"])["cells"]
                boxes = text_boxes(cells)
                self.assert_pixels(f"{name}-png", picture(self.save("drawing-exports", "png", f"{prefix}.png")),
                                   picture(expected["png"]), boxes)
                self.assertEqual(paintings(self.save("drawing-exports", "svg", f"{prefix}.svg")),
                                 paintings(expected["svg"]))
                self.assert_frames(f"{name}-gif", frames(self.save("drawing-exports", "gif", f"{prefix}.gif")),
                                   frames(expected["gif"]), boxes)

    def test_before_a_drawing_only_the_picture_can_be_saved(self):
        self.open()
        group = self.driver.find_element(By.ID, "drawing-exports")
        enabled = {button.get_attribute("data-export"): button.is_enabled()
                   for button in group.find_elements(By.TAG_NAME, "button")}
        self.assertEqual(enabled, {"png": True, "svg": True, "drawing": False, "trace": False,
                                   "gif": False})
        expected = rendered("thin", "4  2", "4 9", "5.5", "0", 0, False)
        self.assert_pixels("grid-png", picture(self.save("drawing-exports", "png", "thickline-grid.png")),
                           picture(expected["png"]), text_boxes([]))


class StepExports(Exports):
    """Step Through saves its whole grid: for a line whose grid is the main
    window's (no cell above row 12 or left of column 0), the main window's
    picture two pixels in from the left, with two columns of room on the
    left and two rows below it; its frames as long as a cell lasts."""
    LEFT = 2
    WINDOW = (611, 361)

    def open_step(self, method, start, end, thickness, pattern, position):
        query = urllib.parse.urlencode({
            "start": start, "end": end, "thickness": thickness, "variation": "0",
            "pattern": pattern, "startpoints": 0, "method": method, "view": "step",
            "position": position})
        self.open(f"?{query}")
        # A cell a tenth of a second long, the renderer's frame.
        self.type_into("speed", "10")

    def window_part(self, image):
        width, height = self.WINDOW
        return image.crop((self.LEFT, 0, self.LEFT + width, height))

    def test_the_step_exports_hold_the_renderers_drawing(self):
        for method, start, end, thickness, pattern, position in (
                ("perp", "4  2", "20  8", "3", 3, 23),
                ("par", "2 1", "22 5", "4", 0, 40),
                ("thin", "3 3", "21 9", "1", 0, 11)):
            with self.subTest(method):
                self.open_step(method, start, end, thickness, pattern, position)
                expected = rendered(method, start, end, thickness, "0", pattern, False)
                prefix = f"thickline-{method}-step"
                self.assertEqual(self.save("step-exports", "drawing", f"{prefix}.json"), expected["json"])
                self.assertEqual(self.save("step-exports", "trace", f"{prefix}-trace.json"),
                                 expected["trace"])

                cells = json.loads(expected["json"])["cells"]
                shown = cells[:position]
                renderer_frames = frames(expected["gif"])
                saved = picture(self.save("step-exports", "png", f"{prefix}.png"))
                self.assertEqual(saved.size, (self.LEFT + self.WINDOW[0], self.WINDOW[1] + 2))
                self.assert_pixels(f"{method}-step-png", self.window_part(saved),
                                   renderer_frames[position][0], text_boxes(shown))

                # Every shown cell's square in its colour, and no other.
                squares = [(int(x) - self.LEFT, int(y), fill.upper())
                           for kind, x, y, width, height, fill in
                           (p for p in paintings(self.save("step-exports", "svg", f"{prefix}.svg"))
                            if p[0] == "rect")
                           if (width, height) == ("20", "20")]
                self.assertEqual(squares, [(x * 25, self.WINDOW[1] - y * 25 - 20, colour)
                                           for _, x, y, colour, _ in shown])

                animation = frames(self.save("step-exports", "gif", f"{prefix}.gif"))
                self.assert_frames(f"{method}-step-gif",
                                   [(self.window_part(frame), duration) for frame, duration in animation],
                                   renderer_frames, text_boxes(cells))

    def test_a_frame_per_run(self):
        self.open_step("par", "2 1", "22 5", "4", 0, 0)
        self.box("gif-per-run").click()
        trace = json.loads(rendered("par", "2 1", "22 5", "4", "0", 0, False)["trace"])
        animation = frames(self.save("step-exports", "gif", "thickline-par-step.gif"))
        runs = [run for run in trace["runs"] if run["cells"]]
        self.assertEqual([duration for _, duration in animation], [100] * len(runs) + [2000])


if __name__ == "__main__":
    sys.exit(page_test.run_tests(sys.argv))
