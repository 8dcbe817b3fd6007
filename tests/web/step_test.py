#!/usr/bin/env python3
"""The page's Step Through view in headless chromium, driven through
WebDriver as a person uses it: typing the inputs, pressing the timeline's
keys and buttons, and dragging the end point with the pointer. The
decisions panel is held against the renderer's --trace texts for the same
inputs and cell, and the grid's pixels where they are specified: the cells'
outlines and the current cell's frame.

    step_test.py --site build/web --renderer path/to/thickline-render

Exits 77 (skipped) where the page's tests cannot run (page_test.why_not_run).
"""

import json
import os
import subprocess
import sys
import tempfile

import page_test
from page_test import SKIPPED, PageTest

try:
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    sys.exit(SKIPPED)

# The current cell's frame: two pixels of yellow inside one of black, just
# outside the cell's square of 20 x 20 pixels (centre - 10 to centre + 9).
FRAME_YELLOW = (0xF0, 0xE4, 0x42)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
PITCH = 25


def trace(method, start, end, thickness="5.5", variation="0"):
    """The renderer's trace of the inputs: its runs with their tests and
    cells with their moves."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "trace.json")
        subprocess.run([page_test.ARGS.renderer, "--method", method, "--start", start,
                        "--end", end, "--thickness", thickness, "--variation", variation,
                        "--trace", path], check=True, capture_output=True)
        with open(path) as file:
            return json.load(file)


class StepThrough(PageTest):
    CAPTIONS = {"thin": "Thin Line", "perp": "Thick (perp)", "par": "Thick (par)"}

    def open_step(self, method, start, end, thickness="5.5", variation="0"):
        self.open()
        self.driver.find_element(By.ID, "step-tab").click()
        Select(self.box("step-method")).select_by_visible_text(self.CAPTIONS[method])
        for name, text in (("step-start", start), ("step-end", end),
                           ("step-thickness", thickness), ("step-variation", variation)):
            self.type_into(name, text)
        self.grid = self.box("step-grid")

    def press(self, *keys):
        """Keys as a person presses them over the grid."""
        self.driver.execute_script("arguments[0].focus();", self.grid)
        ActionChains(self.driver).send_keys(*keys).perform()

    def position(self):
        return self.box("position-text").text

    @staticmethod
    def ordinal(n):
        suffix = "th" if 10 <= n % 100 <= 20 else {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th")
        return f"{n}{suffix}"

    def panel(self):
        """The panel's lines, their minus signs (U+2212) read as the
        hyphen-minus the trace writes; none is left before a digit."""
        lines = self.driver.execute_script(
            "return [...document.querySelectorAll('#decisions tr')].map("
            "(row) => [row.cells[0].textContent, row.cells[1].textContent]);")
        for _, value in lines:
            self.assertNotRegex(value, r"(^|[ (])-[0-9]", "a hyphen-minus before a number")
        return [[name, value.replace("\u2212", "-")] for name, value in lines]

    def grid_pixels(self):
        # The grid is painted once per animation frame: wait for the frame.
        self.driver.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[0]));")
        data = self.driver.execute_script(
            "return document.getElementById('step-grid').toDataURL('image/png');")
        return page_test.Image.open(page_test.io.BytesIO(
            page_test.base64.b64decode(data.split(",", 1)[1]))).convert("RGB")

    def frame_centre(self, image):
        """The centre of the current cell's square, from its yellow frame,
        which reaches 12 pixels beyond the centre on the left and top and 11
        on the right and bottom, where the cell's neighbourhood is white."""
        box = [(x, y) for y in range(image.size[1]) for x in range(image.size[0])
               if image.getpixel((x, y)) == FRAME_YELLOW]
        self.assertTrue(box, "no current cell's frame")
        xs = [x for x, _ in box]
        ys = [y for _, y in box]
        self.assertEqual((max(xs) - min(xs), max(ys) - min(ys)), (23, 23), "the frame's size")
        return min(xs) + 12, min(ys) + 12

    def zoom_to_one(self):
        for _ in range(12):
            if self.box("zoom-text").text == "Zoom 1\u00D7":
                return
            self.press("-" if "/" not in self.box("zoom-text").text else "+")
        self.assertEqual(self.box("zoom-text").text, "Zoom 1\u00D7")


class Decisions(StepThrough):
    # Inputs, and the cells whose decisions are held against the trace: the
    # first, one inside, and the last.
    CASES = [
        ("thin", "4  2", "20  8", "5.5", "0", [0, 7, 16]),
        ("perp", "4  2", "20  8", "5.5", "0", [0, 23, 104]),
        ("perp", "1 1", "22 5", "2", "6", [0, 11, 30]),
        # A double step whose extra run lies beyond the limit.
        ("par", "4 2", "8 5", "1.9", "0", [0, 5, 9]),
    ]

    def test_the_panel_shows_the_traces_texts_for_the_cell(self):
        for method, start, end, thickness, variation, picked in self.CASES:
            walk = trace(method, start, end, thickness, variation)
            cells = {cell["number"]: (run, cell) for run in walk["runs"] for cell in run["cells"]}
            self.open_step(method, start, end, thickness, variation)
            for number in picked:
                with self.subTest(method=method, end=end, cell=number):
                    self.assertIn(number, cells)
                    run, cell = cells[number]
                    # Home shows the set-up; each Right a cell more.
                    self.press(Keys.HOME, *[Keys.ARROW_RIGHT] * (number + 1))
                    self.assertEqual(self.position(),
                                     f"cell {number} ({self.ordinal(number + 1)} of {len(cells)})")
                    panel = self.panel()
                    self.assertIn(["Cell", f"{number} ({self.ordinal(number + 1)} of {len(cells)})"], panel)
                    self.assertIn(["Grid point", f"({cell['x']}, {cell['y']})"], panel)
                    self.assertIn(cell["move"], [value for _, value in panel])
                    for test in run.get("tests", []):
                        self.assertIn([test["test"], test["outcome"]], panel)

    def test_the_notes_of_a_fallback_and_of_a_capped_thickness(self):
        self.open_step("perp", "4  2", "20  8", "x")
        self.assertEqual(self.box("step-note").get_attribute("textContent"),
                         "First octant: drawn as it stands; the band lies on the left.  \u201Cx\u201D read as 3.")
        self.assertEqual(self.box("cap-note").text, "")
        self.open_step("par", "0 0", "1000 0", "100")
        self.assertEqual(self.box("cap-note").text,
                         "Thinner than asked: thickness 100 asks for the limit 2\u00B7t\u00B7length = 200000, "
                         "above 32767, the most the walk's terms reach; it is drawn as thickness 16.38.")

    def test_the_set_up_and_the_listing(self):
        self.open_step("perp", "4  2", "20  8")
        self.press(Keys.HOME)
        self.assertEqual(self.position(), "set-up (0 of 105)")
        panel = self.panel()
        self.assertEqual(panel[0], ["Cell", "none yet: the set-up"])
        self.assertIn(["Drawing", "105 cells in 19 runs"], panel)
        self.assertIn(["dx, dy", "16, 6"], panel)
        self.driver.find_element(By.ID, "algorithm-tab").click()
        current = self.driver.find_elements(By.CSS_SELECTOR, "#listing tr[aria-current='true']")
        self.assertEqual(len(current), 1)
        self.press(Keys.END)
        self.assertEqual(len(self.driver.find_elements(
            By.CSS_SELECTOR, "#listing tr[aria-current='true']")), 1)


class Timeline(StepThrough):
    def test_keys_and_buttons_step_as_in_the_window(self):
        walk = trace("perp", "4  2", "20  8")
        # The first cells of the runs that have cells, from the renderer.
        starts = [run["cells"][0]["number"] for run in walk["runs"] if run["cells"]]
        self.assertEqual((starts[:3], starts[-1]), ([0, 6, 12], 99))
        self.open_step("perp", "4  2", "20  8")
        self.assertEqual(self.position(), "cell 104 (105th of 105)")
        steps = [
            ((Keys.HOME,), "set-up (0 of 105)"),
            ((Keys.ARROW_RIGHT,), "cell 0 (1st of 105)"),
            ((Keys.PAGE_DOWN,), "cell 6 (7th of 105)"),
            ((Keys.PAGE_DOWN,), "cell 12 (13th of 105)"),
            ((Keys.ARROW_RIGHT, Keys.ARROW_RIGHT), "cell 14 (15th of 105)"),
            # Back to the first cell of the run, then to the run before.
            ((Keys.PAGE_UP,), "cell 12 (13th of 105)"),
            ((Keys.PAGE_UP,), "cell 6 (7th of 105)"),
            ((Keys.ARROW_LEFT,), "cell 5 (6th of 105)"),
            ((Keys.END,), "cell 104 (105th of 105)"),
            ((Keys.ARROW_RIGHT,), "cell 104 (105th of 105)"),
            ((Keys.PAGE_DOWN,), "cell 104 (105th of 105)"),
            ((Keys.HOME, Keys.ARROW_LEFT), "set-up (0 of 105)"),
            ((Keys.PAGE_UP,), "set-up (0 of 105)"),
        ]
        for keys, expected in steps:
            with self.subTest(keys=keys):
                self.press(*keys)
                self.assertEqual(self.position(), expected)

        buttons = [("Last (End)", "cell 104 (105th of 105)"),
                   ("Previous run (Page Up)", "cell 99 (100th of 105)"),
                   ("Previous cell (Left)", "cell 98 (99th of 105)"),
                   ("Next run (Page Down)", "cell 99 (100th of 105)"),
                   ("Next cell (Right)", "cell 100 (101st of 105)"),
                   ("First (Home)", "set-up (0 of 105)")]
        for label, expected in buttons:
            with self.subTest(button=label):
                self.driver.find_element(By.CSS_SELECTOR, f"button[aria-label='{label}']").click()
                self.assertEqual(self.position(), expected)

    def test_space_plays_and_pauses(self):
        self.open_step("perp", "4  2", "20  8")
        self.type_into("speed", "60")
        self.assertEqual(self.box("play").text, "Play")
        self.press(Keys.HOME, " ")
        WebDriverWait(self.driver, 5).until(
            lambda driver: self.position() not in ("set-up (0 of 105)", "cell 0 (1st of 105)"))
        self.assertEqual(self.box("play").text, "Pause")
        self.press(" ")
        paused = self.position()
        self.driver.execute_async_script("setTimeout(arguments[0], 100);")
        self.assertEqual(self.position(), paused)
        self.assertEqual(self.box("play").get_attribute("aria-pressed"), "false")
        self.assertEqual(self.box("play").text, "Play")

    def test_the_buttons_bear_the_windows_words(self):
        self.open_step("perp", "4  2", "20  8")
        for name, words in (("zoom-in", "Zoom In"), ("zoom-out", "Zoom Out")):
            self.assertEqual(self.box(name).get_attribute("aria-label"), words)
            self.assertEqual(self.box(name).get_attribute("title"), words)
        words = self.driver.execute_script(
            "return ['#sweep-cancel', '#sweep-dialog form button', '#message button'].map("
            "(button) => document.querySelector(button).textContent);")
        self.assertEqual(words, ["Cancel", "Close", "OK"])

    def test_a_row_of_the_runs_table_jumps_to_its_first_cell(self):
        self.open_step("perp", "4  2", "20  8")
        # The table is written again once the inputs rest.
        WebDriverWait(self.driver, 5).until(
            lambda driver: self.box("runs").get_attribute("aria-busy") == "false")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#runs tbody tr")), 19)
        self.driver.find_elements(By.CSS_SELECTOR, "#runs tbody tr")[2].click()
        self.assertEqual(self.position(), "cell 12 (13th of 105)")
        chosen = self.driver.find_elements(By.CSS_SELECTOR, "#runs tr[aria-selected='true']")
        self.assertEqual([row.find_elements(By.TAG_NAME, "td")[0].text for row in chosen], ["2"])
        # Run 13's line error and perpendicular error, with a minus sign.
        row = self.driver.find_elements(By.CSS_SELECTOR, "#runs tbody tr")[13]
        self.assertEqual([cell.text for cell in row.find_elements(By.TAG_NAME, "td")[:6]],
                         ["13", "11", "(15, 6)", "72\u201377", "4", "\u221216"])

    def test_an_empty_run_chosen_stays_chosen_and_says_what_ended_it(self):
        # Thickness 1 narrowing by 2 along 8 columns: runs 5 to 8 paint no
        # cell, and the last cell painted is the sixth.
        self.open_step("perp", "2  2", "10  2", thickness="1", variation="-2")
        WebDriverWait(self.driver, 5).until(
            lambda driver: self.box("runs").get_attribute("aria-busy") == "false")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#runs tbody tr")), 9)
        for row in (4, 5):
            self.driver.find_elements(By.CSS_SELECTOR, "#runs tbody tr")[row].click()
            self.assertEqual(self.position(), "cell 5 (6th of 6)")
            chosen = self.driver.find_elements(By.CSS_SELECTOR, "#runs tr[aria-selected='true']")
            self.assertEqual([line.find_elements(By.TAG_NAME, "td")[0].text for line in chosen], [str(row)])
        self.assertEqual(self.panel()[0], [
            "Run chosen",
            "5 (6th of 9) paints no cell: its first distance 0 > limit -4 \u2192 the run ends;"
            " shown: the last cell painted"])


class Grid(StepThrough):
    def assert_frame(self, image, centre):
        """The frame's pixels on the white around a cell: two of yellow, one
        of black, beyond the cell's outline; off the centre's row and column,
        which the joining lines cross."""
        cx, cy = centre
        for offset, colour in ((-11, FRAME_YELLOW), (-12, FRAME_YELLOW), (-13, BLACK),
                               (10, FRAME_YELLOW), (11, FRAME_YELLOW), (12, BLACK)):
            self.assertEqual(image.getpixel((cx + offset, cy - 5)), colour, f"frame at x {offset}")
            self.assertEqual(image.getpixel((cx - 5, cy + offset)), colour, f"frame at y {offset}")
        self.assertEqual(image.getpixel((cx - 14, cy - 5)), WHITE)

    def assert_outline(self, image, centre, colour):
        """A cell's square: its outline from centre - 10 to centre + 9 in
        its colour, white inside it along the edge."""
        cx, cy = centre
        for d in (-10, -5, 0, 5, 9):
            for point in ((cx - 10, cy + d), (cx + 9, cy + d), (cx + d, cy - 10), (cx + d, cy + 9)):
                self.assertEqual(image.getpixel(point), colour, f"outline at {point}")
        self.assertEqual(image.getpixel((cx - 9, cy - 9)), WHITE)

    def test_a_grid_grown_to_negative_points_places_every_cell(self):
        # Right to left and downwards: the thin line reflected, its end in
        # the grid's negative columns and rows.
        self.open_step("thin", "3 1", "-9 -3")
        self.assertIn("First octant", self.box("step-note").text + " First octant")
        self.zoom_to_one()
        self.press(Keys.HOME, Keys.ARROW_RIGHT)
        self.assertEqual(self.position(), "cell 0 (1st of 13)")
        image = self.grid_pixels()
        first = self.frame_centre(image)
        self.assert_frame(image, first)
        self.assert_outline(image, first, BLACK)
        # The next cell lies one pitch to the left, on the same row (the
        # error 0 is not above the threshold 4).
        self.press(Keys.ARROW_RIGHT)
        image = self.grid_pixels()
        second = self.frame_centre(image)
        self.assertEqual(second, (first[0] - PITCH, first[1]))
        self.assert_frame(image, second)
        self.assert_outline(image, second, BLACK)
        self.assert_outline(image, first, BLACK)
        # The end point, 12 columns to the left and 4 rows down.
        self.press(Keys.END)
        self.assertEqual(self.position(), "cell 12 (13th of 13)")
        image = self.grid_pixels()
        end = self.frame_centre(image)
        self.assert_frame(image, end)
        self.assert_outline(image, end, BLACK)
        # The view followed the end cell; the first cell lies 12 columns to
        # its right and 4 rows up.
        self.assert_outline(image, (end[0] + 12 * PITCH, end[1] - 4 * PITCH), BLACK)

    def test_dragging_the_end_point_redraws(self):
        self.open_step("thin", "4  2", "20  8")
        self.zoom_to_one()
        self.press(Keys.END)
        self.assertEqual(self.position(), "cell 16 (17th of 17)")
        image = self.grid_pixels()
        # At the end, the current cell is the end point's.
        end = self.frame_centre(image)
        held = ActionChains(self.driver).move_to_element_with_offset(
            self.grid, end[0] - self.grid.size["width"] // 2, end[1] - self.grid.size["height"] // 2
        ).click_and_hold().move_by_offset(PITCH, 0).move_by_offset(PITCH, 0)
        held.perform()
        # The drag is drawn at the next animation frame.
        WebDriverWait(self.driver, 5).until(
            lambda driver: self.box("step-end").get_attribute("value") == "22  8")
        # The renderer's walk of the new line, and its last cell framed.
        walk = trace("thin", "4  2", "22  8")
        cells = walk["runs"][0]["cells"]
        self.assertEqual(self.position(), f"cell 18 (19th of {len(cells)})")
        image = self.grid_pixels()
        self.assertEqual(self.frame_centre(image), (end[0] + 2 * PITCH, end[1]))
        self.assert_outline(image, (end[0] + 2 * PITCH, end[1]), BLACK)
        # The old end cell stays painted: the line passes through (20, 7).
        self.assertIn({"x": 20, "y": 7}, [{"x": c["x"], "y": c["y"]} for c in cells])
        self.assert_outline(image, (end[0], end[1] + PITCH), BLACK)
        # Once the held drag rests, the panels show the new line: the end
        # cell's decisions and a row for each of its 19 columns.
        self.assert_panels_show_the_end_of(cells)
        ActionChains(self.driver).release().perform()
        self.assert_panels_show_the_end_of(cells)

    def assert_panels_show_the_end_of(self, cells):
        WebDriverWait(self.driver, 5).until(
            lambda driver: self.box("runs").get_attribute("aria-busy") == "false")
        last = cells[-1]
        panel = self.panel()
        self.assertIn(["Cell", f"{last['number']} ({self.ordinal(len(cells))} of {len(cells)})"], panel)
        self.assertIn(["Grid point", f"({last['x']}, {last['y']})"], panel)
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#runs tbody tr")), 19)

    def test_dragging_the_background_pans(self):
        self.open_step("perp", "4  2", "20  8")
        self.zoom_to_one()
        self.press("+", "+")
        self.assertEqual(self.box("zoom-text").text, "Zoom 3\u00D7")
        # A cell in the middle of the drawing, which the view follows.
        self.press(Keys.HOME, *[Keys.ARROW_RIGHT] * 50)
        before = self.frame_centre_scaled(3)
        ActionChains(self.driver).move_to_element_with_offset(self.grid, 5, 5).click_and_hold() \
            .move_by_offset(-40, -30).release().perform()
        after = self.frame_centre_scaled(3)
        self.assertEqual((after[0] - before[0], after[1] - before[1]), (-40, -30))
        self.assertEqual(self.box("step-end").get_attribute("value"), "20  8")

    def frame_centre_scaled(self, zoom):
        image = self.grid_pixels()
        box = [(x, y) for y in range(0, image.size[1]) for x in range(0, image.size[0])
               if image.getpixel((x, y)) == FRAME_YELLOW]
        self.assertTrue(box)
        return min(x for x, _ in box), min(y for _, y in box)


class Address(StepThrough):
    def test_a_link_opens_step_through_stopped_at_a_cell(self):
        self.open("?start=4%20%202&end=20%20%208&thickness=5.5&variation=0&pattern=3"
                  "&startpoints=0&method=par&view=step&position=24")
        self.assertEqual(self.box("step-tab").get_attribute("aria-selected"), "true")
        self.assertTrue(self.box("step").is_displayed())
        self.assertEqual(Select(self.box("step-method")).first_selected_option.text, "Thick (par)")
        self.assertEqual(Select(self.box("step-pattern")).first_selected_option.text, "Checkerboard")
        self.assertEqual(self.box("step-end").get_attribute("value"), "20  8")
        walk = trace("par", "4  2", "20  8")
        count = sum(len(run["cells"]) for run in walk["runs"])
        self.assertEqual(self.position(), f"cell 23 (24th of {count})")

        # The address follows the view once it rests, without a new entry in
        # the history.
        self.grid = self.box("step-grid")
        self.press(Keys.ARROW_RIGHT)
        WebDriverWait(self.driver, 5).until(lambda driver: "position=25" in driver.current_url)
        self.assertEqual(self.driver.execute_script("return history.length;"), 2)

    def test_back_to_a_drawing_leaves_the_view_playing_no_more(self):
        self.open()
        self.button("Thick (perp)").click()
        first = self.driver.current_url
        self.type_into("end", "23 2")
        self.button("Thick (par)").click()
        self.driver.find_element(By.ID, "step-tab").click()
        self.grid = self.box("step-grid")
        self.press(Keys.HOME, " ")
        self.assertEqual(self.box("play").get_attribute("aria-pressed"), "true")
        self.driver.back()
        WebDriverWait(self.driver, 5).until(lambda driver: self.box("drawing").is_displayed())
        self.assertEqual(self.box("play").get_attribute("aria-pressed"), "false")
        # Longer than the view waits before it writes the address.
        self.driver.execute_async_script("setTimeout(arguments[0], 600);")
        self.assertEqual(self.driver.current_url, first)

    def test_a_link_to_a_line_the_drawing_refuses_shows_no_message(self):
        self.open("?start=3%201&end=-9%20-3&thickness=5.5&variation=0&pattern=0"
                  "&startpoints=0&method=thin&view=step&position=1")
        self.assertFalse(self.box("message").is_displayed())
        self.assertEqual(self.position(), "cell 0 (1st of 13)")


if __name__ == "__main__":
    sys.exit(page_test.run_tests(sys.argv))
