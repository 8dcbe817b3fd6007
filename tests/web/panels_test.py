#!/usr/bin/env python3
"""The view options of the page's Step Through in headless chromium, worked
by keyboard as a person does: Fill Cells, Ideal Band and Compare Methods
with their figures and legends, the error terms' chart and the sweep chart.
The figures are held against thickline-render's --analyse, --trace and
--sweep-csv for the same inputs, the overlay's marks against the pixels
they are specified to take, and the view options against the address.

    panels_test.py --site build/web --renderer path/to/thickline-render

Exits 77 (skipped) where the page's tests cannot run (page_test.why_not_run).
"""

import csv
import io
import json
import re
import subprocess
import sys

import page_test
from page_test import SKIPPED
from step_test import BLACK, PITCH, WHITE, StepThrough, trace

try:
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    sys.exit(SKIPPED)

# The overlay's colours (Okabe and Ito's palette), as the canvas shows them.
BLUISH_GREEN = (0x00, 0x9E, 0x73)  # painted and ideal
VERMILION = (0xD5, 0x5E, 0x00)     # extra
BLUE = (0x00, 0x72, 0xB2)          # missing
SKY_BLUE = (0x56, 0xB4, 0xE9)      # only by perpendiculars
ORANGE = (0xE6, 0x9F, 0x00)        # only by parallels
SILVER = (0xC0, 0xC0, 0xC0)
REDDISH_PURPLE = (0xCC, 0x79, 0xA7)  # the ideal line
NBSP = "\u00A0"


def render_json(method, start, end, thickness="5.5", variation="0"):
    """The renderer's drawing of the inputs with its analysis."""
    out = subprocess.run([page_test.ARGS.renderer, "--method", method, "--start", start, "--end", end,
                          "--thickness", thickness, "--variation", variation, "--analyse", "--json", "-"],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def method_figures(caption, analysis):
    """A method's line of figures under Compare Methods."""
    return caption.replace(" ", NBSP) + ":   " + figures_line(analysis)


def figures_line(analysis):
    """The line of figures the window writes for an analysis."""
    parts = [f"Cells painted: {analysis['painted']} (Band area: {analysis['band_area']:.2f})",
             f"Ideal cells: {analysis['ideal']}", f"Missing: {analysis['missing']}",
             f"Extra: {analysis['extra']}", f"Painted more than once: {analysis['repainted']}"]
    return "   ".join(part.replace(" ", NBSP) for part in parts)


class Panels(StepThrough):
    def setUp(self):
        self.driver.set_window_size(1200, 1000)

    def toggle(self, name):
        """Ticks or clears a view option's box with the keyboard."""
        box = self.box(f"option-{name}")
        self.driver.execute_script("arguments[0].focus();", box)
        box.send_keys(Keys.SPACE)

    def figures(self):
        return [span.get_attribute("textContent")
                for span in self.driver.find_elements(By.CSS_SELECTOR, "#step-figures span")]

    def legend(self, list_id="step-legend"):
        return [item.get_attribute("textContent")
                for item in self.driver.find_elements(By.CSS_SELECTOR, f"#{list_id} li")]

    def at_end(self):
        """The grid at the end of the timeline, and the centre of its last
        cell, the current one."""
        self.press(Keys.END)
        image = self.grid_pixels()
        return image, self.frame_centre(image)


class IdealBand(Panels):
    # Inputs drawn as given, and the first-octant line whose renderer's
    # analysis the page must show: a line in another octant is analysed
    # where its walk drew it, reflected.
    CASES = [
        ("thin", "4  2", "20  8", "5.5", "0", "4  2", "20  8"),
        ("perp", "4  2", "20  8", "5.5", "0", "4  2", "20  8"),
        ("par", "4  2", "20  8", "5.5", "0", "4  2", "20  8"),
        ("perp", "1 1", "22 5", "2", "6", "1 1", "22 5"),
        ("perp", "4 2", "-10 5", "3", "0", "4 2", "18 5"),
    ]

    def test_the_figures_are_the_renderers_analysis(self):
        for method, start, end, thickness, variation, first_start, first_end in self.CASES:
            with self.subTest(method=method, end=end):
                self.open_step(method, start, end, thickness, variation)
                self.assertTrue(self.box("overlay-texts").get_attribute("hidden"))
                self.toggle("band")
                analysis = render_json(method, first_start, first_end, thickness, variation)["analysis"]
                self.assertEqual(self.figures(), [figures_line(analysis)])
                self.assertEqual(self.legend(), ["Painted and ideal", "Extra: painted, not ideal",
                                                 "Missing: ideal, not painted", "Ideal band", "Ideal line"])
                self.toggle("band")
                self.assertEqual(self.figures(), [])

    def test_a_line_not_drawn_is_not_analysed(self):
        self.open_step("perp", "4  2", "8  6")
        self.toggle("band")
        self.assertEqual(self.figures(), ["Not analysed: the line is not drawn"])

    def test_the_marks_take_their_pixels(self):
        # The default thin line: (8, 4) and (16, 7) are missing, the end
        # cell (20, 8) is extra and the others painted and ideal.
        drawing = render_json("thin", "4  2", "20  8")
        self.assertEqual(drawing["analysis"]["missing_cells"], [[8, 4], [16, 7]])
        self.assertEqual(drawing["analysis"]["extra_cells"], [[20, 8]])
        self.open_step("thin", "4  2", "20  8")
        self.zoom_to_one()
        self.toggle("band")
        image, end = self.at_end()

        def centre(x, y):
            return end[0] + (x - 20) * PITCH, end[1] - (y - 8) * PITCH

        def ring(cx, cy, colour):
            # Of the ring 3 pixels wide reaching 8 from the centre, pixels
            # away from the digits, the joining lines and the outline, whose
            # right and bottom sides lie at 9 (the ring keeps a pixel clear
            # of ink).
            for dx, dy in ((-4, -8), (4, 7), (-8, 4), (5, -8), (-6, 6)):
                self.assertEqual(image.getpixel((cx + dx, cy + dy)), colour, f"ring at {dx}, {dy}")
            self.assertEqual(image.getpixel((cx - 10, cy - 5)), BLACK, "the cell's outline")

        ring(*end, VERMILION)
        ring(*centre(10, 4), BLUISH_GREEN)
        for x, y in drawing["analysis"]["missing_cells"]:
            cx, cy = centre(x, y)
            # A square reaching 4 from the centre of the empty cell.
            for dx, dy in ((-4, -4), (4, 4), (0, 0), (-4, 4)):
                self.assertEqual(image.getpixel((cx + dx, cy + dy)), BLUE, f"square at {x}, {y}")
            self.assertEqual(image.getpixel((cx + 5, cy)), WHITE)
        # The ideal line crosses the left side of (10, 4)'s ring, 3 and 4
        # rows above its centre, and the cell's outline beside it: the ring
        # lies over the line as the line lies over the outline.
        cx, cy = centre(10, 4)
        for dx, dy in ((-8, -4), (-7, -4), (-8, -3), (-7, -3)):
            self.assertEqual(image.getpixel((cx + dx, cy + dy)), BLUISH_GREEN, f"ring over the line at {dx}, {dy}")
        for dx in (-10, -9):
            self.assertEqual(image.getpixel((cx + dx, cy - 3)), REDDISH_PURPLE, f"the line at {dx}")
        self.toggle("band")
        image = self.grid_pixels()
        self.assertEqual(image.getpixel((cx - 10, cy - 3)), BLACK, "the cell's outline without the line")


class CompareMethods(Panels):
    def test_both_walks_figures_and_the_cells_only_one_paints(self):
        start, end, thickness = "4  2", "20  8", "5.5"
        walks = {method: render_json(method, start, end, thickness) for method in ("perp", "par")}
        # The thin line is compared as the thick walks read its inputs.
        self.open_step("thin", start, end, thickness)
        self.zoom_to_one()
        self.toggle("compare")
        self.assertEqual(self.figures(), [
            f"Thick{NBSP}(perp):   " + figures_line(walks["perp"]["analysis"]),
            f"Thick{NBSP}(par):   " + figures_line(walks["par"]["analysis"])])
        self.assertEqual(self.legend(), ["Painted by Thick (perp) only", "Painted by Thick (par) only"])
        cells = {method: {(x, y) for _, x, y, _, _ in walk["cells"]} for method, walk in walks.items()}
        only_par = sorted(cells["par"] - cells["perp"])
        self.assertTrue(only_par)
        image, end_cell = self.at_end()
        for x, y in only_par:
            cx, cy = end_cell[0] + (x - 20) * PITCH, end_cell[1] - (y - 8) * PITCH
            if 0 <= cx - 10 and cx + 10 < image.size[0] and 0 <= cy - 10 and cy + 10 < image.size[1]:
                self.assertEqual(image.getpixel((cx - 4, cy - 8)), ORANGE, f"({x}, {y})")
        # With Ideal Band too, the chosen method's band and line stay.
        self.toggle("band")
        self.assertEqual(self.legend(), ["Painted by Thick (perp) only", "Painted by Thick (par) only",
                                         "Ideal band", "Ideal line"])
        self.assertEqual(len(self.figures()), 2)

    # Every pair the list offers, its caption, and its methods' keys.
    PAIRS = [
        ("Thin Line and Thick (perp)", "thin", "perp"),
        ("Thin Line and Thick (par)", "thin", "par"),
        ("Thick (perp) and Thick (par)", "perp", "par"),
    ]

    def test_the_pair_chosen_is_compared(self):
        # A varied thickness, which only the perpendiculars follow.
        start, end, thickness, variation = "1 1", "22 5", "2", "6"
        self.open_step("par", start, end, thickness, variation)
        pairs = Select(self.box("option-compared"))
        self.assertEqual([option.text for option in pairs.options], [caption for caption, _, _ in self.PAIRS])
        self.assertEqual(pairs.first_selected_option.text, "Thick (perp) and Thick (par)")
        self.assertFalse(self.box("option-compare").is_selected())
        for caption, first, second in self.PAIRS:
            with self.subTest(pair=caption):
                pairs.select_by_visible_text(caption)
                # Choosing a pair turns the comparison on.
                self.assertTrue(self.box("option-compare").is_selected())
                names = [self.CAPTIONS[first], self.CAPTIONS[second]]
                self.assertEqual(self.figures(), [
                    method_figures(name, render_json(key, start, end, thickness, variation)["analysis"])
                    for name, key in zip(names, (first, second))])
                self.assertEqual(self.legend(), [f"Painted by {name} only" for name in names])
                WebDriverWait(self.driver, 5).until(
                    lambda driver, pair=f"compared={first},{second}": pair in driver.current_url)


class FillCells(Panels):
    def test_filled_squares_carry_the_cells_numbers(self):
        drawing = render_json("perp", "4  2", "20  8")
        self.open_step("perp", "4  2", "20  8")
        self.zoom_to_one()
        self.toggle("fill")
        image, end = self.at_end()
        # The first cell is silver, its square filled inside the outline
        # (the current cell's run is tinted).
        _, x, y, colour, _ = drawing["cells"][0]
        _, end_x, end_y, _, _ = drawing["cells"][-1]
        self.assertEqual(colour, "#C0C0C0")
        cx, cy = end[0] + (x - end_x) * PITCH, end[1] - (y - end_y) * PITCH
        self.assertEqual(image.getpixel((cx - 9, cy + 8)), SILVER)
        self.assertEqual(image.getpixel((cx + 8, cy - 9)), SILVER)
        numbers = self.driver.execute_script(
            "return [...document.querySelectorAll('#grid-overlay text')].map("
            "(t) => [t.textContent, t.getAttribute('fill')]);")
        self.assertEqual(sorted(int(text) for text, _ in numbers), [cell[0] for cell in drawing["cells"]])
        # Black digits on silver.
        self.assertEqual({fill for _, fill in numbers}, {"#000000"})
        self.assertEqual(self.box("zoom-text").text, "Zoom 1\u00D7")

    def test_numbers_too_small_are_left_out_and_the_zoom_says_so(self):
        self.open_step("thin", "4  2", "20  8")
        self.toggle("fill")
        for _ in range(12):
            self.press("-")
        self.assertEqual(self.box("zoom-text").text,
                         "Zoom 1/8\u00D7: cells too small for their numbers, which are left out; "
                         "zoom in to read them")
        self.assertFalse(self.driver.find_elements(By.CSS_SELECTOR, "#grid-overlay text"))
        for _ in range(5):
            self.press("+")
        self.assertEqual(self.box("zoom-text").text, "Zoom 1\u00D7")
        # White digits on the thin line's black.
        fills = self.driver.execute_script(
            "return [...document.querySelectorAll('#grid-overlay text')].map((t) => t.getAttribute('fill'));")
        self.assertEqual(set(fills), {"#FFFFFF"})


class ErrorTerms(Panels):
    def open_step(self, *inputs):
        # The chart is drawn once the inputs rest.
        super().open_step(*inputs)
        WebDriverWait(self.driver, 5).until(
            lambda driver: self.box("terms-chart").get_attribute("aria-busy") == "false")

    def band_labels(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#terms-chart text')].map((t) => t.textContent);")

    def test_the_chart_plots_the_traces_terms(self):
        walk = trace("perp", "4  2", "20  8")
        self.open_step("perp", "4  2", "20  8")
        errors = [cell["error"] for run in walk["runs"] for cell in run["cells"]]
        spine = [run["lineError"] for run in walk["runs"] for _ in run["cells"]]
        threshold = walk["stepThreshold"]
        self.assertEqual(self.legend("terms-legend"), [
            "Line error (spine)", "Run error", "threshold dx \u2212 2\u00B7dy",
            "Distance term of the cell", "limit"])
        labels = self.band_labels()
        low, high = min(errors + spine + [threshold]), max(errors + spine + [threshold])
        self.assertEqual(labels[:3], [str(high), str(low), str(threshold)])
        # The run error's curve: a point for every cell, its heights the
        # trace's values in the band's range.
        points = self.driver.execute_script(
            "const line = document.querySelector('#terms-chart polyline[data-series=\"Run error\"]');"
            "const frame = document.querySelector('#terms-chart rect');"
            "return [line.getAttribute('points'), +frame.getAttribute('y'), +frame.getAttribute('height')];")
        heights = [float(point.split(",")[1]) for point in points[0].split()]
        top, size = points[1], points[2]
        self.assertEqual(len(heights), len(errors))
        for height, value in zip(heights, errors):
            self.assertAlmostEqual(height, top + size - (value - low) / (high - low) * size, delta=0.01)

    def test_a_click_and_the_arrows_on_the_chart_move_the_timeline(self):
        self.open_step("thin", "4  2", "20  8")
        chart = self.box("terms-chart")
        frame = self.driver.execute_script(
            "const r = document.querySelector('#terms-chart rect');"
            "return [+r.getAttribute('x'), +r.getAttribute('width')];")
        # The middle of cell 5 of 17.
        x = frame[0] + (5.5 / 17) * frame[1]
        ActionChains(self.driver).move_to_element_with_offset(chart, int(x - chart.size["width"] / 2), 0) \
            .click().perform()
        self.assertEqual(self.position(), "cell 5 (6th of 17)")
        chart.send_keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.position(), "cell 6 (7th of 17)")
        bar = self.driver.execute_script(
            "return +document.getElementById('terms-bar').getAttribute('x1');")
        self.assertAlmostEqual(bar, frame[0] + (6.5 / 17) * frame[1], delta=0.01)
        self.toggle("terms")
        self.assertFalse(chart.is_displayed())


class SweepChart(Panels):
    def test_the_charts_are_the_renderers_sweep(self):
        out = subprocess.run([page_test.ARGS.renderer, "--sweep-csv", "-", "--thickness", "3",
                              "--variation", "1"], check=True, capture_output=True, text=True).stdout
        rows = list(csv.DictReader(io.StringIO(out)))
        self.open_step("perp", "4  2", "20  8", "3", "1")
        button = self.box("sweep-button")
        self.driver.execute_script("arguments[0].focus();", button)
        button.send_keys(Keys.ENTER)
        WebDriverWait(self.driver, 30).until(
            lambda driver: self.box("sweep-charts").get_attribute("aria-busy") == "false")
        captions = [c.text for c in self.driver.find_elements(By.CSS_SELECTOR, ".sweep-chart figcaption")]
        inputs = "Thin Line, Thick (perp), Thick (par); thickness 3, variation 1; lines of length 100"
        self.assertEqual(captions, ["Cells painted and ideal cells over the first octant\n" + inputs,
                                    "Missing and extra cells over the first octant\n" + inputs])
        charts = self.driver.find_elements(By.CSS_SELECTOR, ".sweep-chart")
        keys = {"Thin Line": "thin", "Thick (perp)": "perp", "Thick (par)": "par"}
        figures = {"Cells painted": "painted", "Ideal cells": "ideal", "Missing": "missing", "Extra": "extra"}
        for chart in charts:
            names = [item.get_attribute("textContent") for item in chart.find_elements(By.CSS_SELECTOR, "li")]
            self.assertEqual(len(names), 6)
            shape = self.driver.execute_script(
                "const svg = arguments[0].querySelector('svg');"
                "const frame = svg.querySelector('rect');"
                "const ticks = [...svg.querySelectorAll('text[text-anchor=\"end\"]')].map((t) => +t.textContent);"
                "const series = [...svg.querySelectorAll('g[data-series]')].map((g) => [g.dataset.series,"
                " g.querySelector('polyline').getAttribute('points'), g.children.length - 1]);"
                "return [+frame.getAttribute('y'), +frame.getAttribute('height'), ticks, series];", chart)
            top, size, ticks, series = shape
            low, high = min(ticks), max(ticks)
            self.assertEqual([name for name, _, _ in series], names)
            for name, points, markers in series:
                method, figure = name.split(": ")
                expected = [int(row[figures[figure]]) for row in rows if row["method"] == keys[method]]
                values = [low + (top + size - float(p.split(",")[1])) / size * (high - low) for p in points.split()]
                self.assertEqual(markers, len(expected), name)
                self.assertEqual([round(v) for v in values], expected, name)
        self.button("Close").click()
        self.assertFalse(self.box("sweep-dialog").is_displayed())

    # A thickness whose sweep takes about a second in the page (its bands
    # hold some three million cells).
    LONG = "30000"
    # 71 directions, each by the three methods.
    DRAWINGS = 213

    def subtitles(self):
        return [c.text.split("\n")[1] for c in self.driver.find_elements(By.CSS_SELECTOR, ".sweep-chart figcaption")]

    def open_sweep(self):
        button = self.box("sweep-button")
        self.driver.execute_script("arguments[0].focus();", button)
        button.send_keys(Keys.ENTER)

    def hold_sweep_results(self):
        """Keeps the charts that a sweep's worker sends from the page until
        release_sweep_results, so that a sweep runs for as long as the test
        needs on any machine; its progress still comes as it is told."""
        self.driver.execute_script("""
            const Original = window.Worker;
            window.heldSweepResults = [];
            window.Worker = class extends Original {
              addEventListener(type, listener, options) {
                if (type !== 'message') return super.addEventListener(type, listener, options);
                return super.addEventListener('message', (event) => {
                  if ('charts' in event.data) window.heldSweepResults.push(() => listener(event));
                  else listener(event);
                }, options);
              }
            };""")

    def release_sweep_results(self):
        return self.driver.execute_script(
            "const held = window.heldSweepResults.splice(0); held.forEach((send) => send()); return held.length;")

    def wait_for_progress(self):
        """Waits until the sweep has told some progress; the bar's value
        and maximum then. It looks often: the sweep lasts a second."""
        bar = self.box("sweep-bar")
        WebDriverWait(self.driver, 30, poll_frequency=0.01).until(
            lambda driver: bar.get_attribute("value") not in (None, "0"))
        return int(bar.get_attribute("value")), int(bar.get_attribute("max"))

    def test_the_progress_shows_and_cancel_leaves_the_chart_before(self):
        self.open_step("perp", "4  2", "20  8", "3", "1")
        self.open_sweep()
        WebDriverWait(self.driver, 30).until(lambda driver: len(self.subtitles()) == 2)
        before = self.subtitles()
        self.button("Close").click()
        self.type_into("step-thickness", self.LONG)
        self.hold_sweep_results()
        self.open_sweep()
        label = self.driver.execute_script("return document.getElementById('sweep-bar').labels[0].textContent;")
        self.assertEqual(label, "Drawing the sweep\u2026")
        _, total = self.wait_for_progress()
        self.assertEqual(total, self.DRAWINGS)
        self.assertEqual(self.box("sweep-charts").get_attribute("aria-busy"), "true")
        # The sweep finishes, its charts held back: the page still waits.
        WebDriverWait(self.driver, 60).until(
            lambda driver: driver.execute_script("return window.heldSweepResults.length;") == 1)
        self.assertEqual(self.box("sweep-charts").get_attribute("aria-busy"), "true")
        # Cancel has the focus, and Space presses it.
        cancel = self.driver.switch_to.active_element
        self.assertEqual(cancel.get_attribute("id"), "sweep-cancel")
        cancel.send_keys(Keys.SPACE)
        self.assertFalse(self.box("sweep-progress").is_displayed())
        self.assertEqual(self.box("sweep-charts").get_attribute("aria-busy"), "false")
        self.assertEqual(self.subtitles(), before)
        # What the stopped sweep had finished brings no chart.
        self.assertEqual(self.release_sweep_results(), 1)
        self.assertEqual(self.subtitles(), before)
        self.assertTrue(self.box("sweep-dialog").is_displayed())

    def test_the_page_answers_a_click_while_the_sweep_runs(self):
        self.open_step("perp", "4  2", "20  8", self.LONG)
        self.hold_sweep_results()
        self.box("sweep-button").click()
        first, total = self.wait_for_progress()
        # The page takes the sweep's progress as it comes.
        WebDriverWait(self.driver, 30, poll_frequency=0.01).until(
            lambda driver: int(self.box("sweep-bar").get_attribute("value")) > first)
        self.assertLessEqual(int(self.box("sweep-bar").get_attribute("value")), total)
        # Cancel with no chart before closes the dialog.
        self.box("sweep-cancel").click()
        self.assertFalse(self.box("sweep-dialog").is_displayed())
        self.release_sweep_results()
        self.assertFalse(self.driver.find_elements(By.CSS_SELECTOR, ".sweep-chart"))
        WebDriverWait(self.driver, 5).until(lambda driver: "sweep=0" in driver.current_url)


class Keyboard(Panels):
    def test_every_option_is_labelled_and_reached_with_a_visible_focus(self):
        self.open_step("perp", "4  2", "20  8")
        controls = ["option-fill", "option-band", "option-compare", "option-compared", "option-terms",
                    "sweep-button"]
        labels = self.driver.execute_script(
            "return arguments[0].map((id) => { const e = document.getElementById(id);"
            " return (e.labels?.[0] ?? e).textContent.trim(); });", controls)
        self.assertEqual(labels, ["Fill Cells", "Ideal Band", "Compare Methods", "Methods Compared", "Error Terms",
                                  "Sweep Chart\u2026"])
        self.driver.execute_script("document.getElementById('fit').focus();")
        reached = []
        for _ in range(len(controls)):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            active = self.driver.switch_to.active_element
            reached.append(active.get_attribute("id"))
            outline = self.driver.execute_script(
                "const s = getComputedStyle(document.activeElement);"
                "return [s.outlineStyle, parseFloat(s.outlineWidth)];")
            self.assertEqual(outline, ["solid", 2], active.get_attribute("id"))
        self.assertEqual(reached, controls)
        # The chart is reached next, with its own keys.
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "terms-chart")


class Address(Panels):
    def test_the_view_options_round_trip_through_the_address(self):
        self.open("?start=4%20%202&end=20%20%208&thickness=5.5&variation=0&pattern=0&startpoints=0"
                  "&method=perp&view=step&position=24&fill=0&band=1&compare=0&terms=0")
        self.grid = self.box("step-grid")
        self.assertEqual(self.position(), "cell 23 (24th of 105)")
        ticked = {name: self.box(f"option-{name}").is_selected() for name in ("fill", "band", "compare", "terms")}
        self.assertEqual(ticked, {"fill": False, "band": True, "compare": False, "terms": False})
        self.assertEqual(self.figures(), [figures_line(render_json("perp", "4  2", "20  8")["analysis"])])
        self.assertFalse(self.box("terms-chart").is_displayed())
        self.toggle("fill")
        WebDriverWait(self.driver, 5).until(lambda driver: "fill=1" in driver.current_url)
        address = self.driver.current_url
        self.assertRegex(address, r"position=24&fill=1&band=1&compare=0&terms=0&sweep=0&compared=perp,par$")
        self.driver.get(address)
        self.wait_for_page()
        self.assertTrue(self.box("option-fill").is_selected())
        self.assertTrue(self.box("option-band").is_selected())
        self.assertEqual(self.position(), "cell 23 (24th of 105)")
        # An address without options opens with the error terms alone.
        self.open("?start=4%20%202&end=20%20%208&thickness=5.5&variation=0&pattern=0&startpoints=0"
                  "&method=perp&view=step&position=3")
        self.assertEqual([self.box(f"option-{name}").is_selected() for name in ("fill", "band", "compare", "terms")],
                         [False, False, False, True])
        self.assertEqual(Select(self.box("option-compared")).first_selected_option.text,
                         "Thick (perp) and Thick (par)")
        self.assertFalse(self.box("sweep-dialog").is_displayed())

    def test_the_methods_compared_and_the_sweep_chart_round_trip(self):
        view = ("?start=4%20%202&end=20%20%208&thickness=5.5&variation=0&pattern=0&startpoints=0"
                "&method=perp&view=step&position=24&fill=0&band=0&compare=1&terms=0")
        self.open(view + "&compared=thin,par&sweep=1")
        self.assertEqual(Select(self.box("option-compared")).first_selected_option.text, "Thin Line and Thick (par)")
        self.assertEqual(self.figures(), [method_figures(name, render_json(key, "4  2", "20  8")["analysis"])
                                          for name, key in (("Thin Line", "thin"), ("Thick (par)", "par"))])
        self.assertTrue(self.box("sweep-dialog").is_displayed())
        WebDriverWait(self.driver, 30).until(
            lambda driver: len(driver.find_elements(By.CSS_SELECTOR, ".sweep-chart")) == 2)
        self.assertRegex(self.driver.current_url, r"&sweep=1&compared=thin,par$")
        # Escape closes the chart, and the address follows.
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(self.box("sweep-dialog").is_displayed())
        WebDriverWait(self.driver, 5).until(lambda driver: "sweep=0" in driver.current_url)
        self.assertRegex(self.driver.current_url, r"&sweep=0&compared=thin,par$")
        # A pair of no methods of the list, or in the other order, is the default one.
        for pair in ("par,thin", "thin,nothing"):
            with self.subTest(compared=pair):
                self.open(view + f"&compared={pair}")
                self.assertEqual(Select(self.box("option-compared")).first_selected_option.text,
                                 "Thick (perp) and Thick (par)")
                self.assertTrue(self.figures()[0].startswith(f"Thick{NBSP}(perp):"))


class Narrow(Panels):
    def setUp(self):
        self.driver.set_window_size(320, 800)

    def tearDown(self):
        self.driver.set_window_size(1200, 1000)
        super().tearDown()

    def test_at_320_pixels_the_panels_lie_below_the_grid_and_nothing_overflows(self):
        self.open("?start=4%20%202&end=20%20%208&thickness=5.5&variation=0&pattern=0&startpoints=0"
                  "&method=perp&view=step&position=24&fill=1&band=1&compare=1&terms=1")
        width = self.driver.execute_script("return document.documentElement.clientWidth;")
        self.assertLessEqual(width, 320)
        boxes = self.driver.execute_script(
            "return Object.fromEntries(['step-grid', 'step-panels', 'step-figures', 'terms-chart', 'step-options']"
            ".map((id) => { const r = document.getElementById(id).getBoundingClientRect();"
            " return [id, [r.left, r.right, r.top, r.bottom]]; }));")
        for name, (left, right, _, _) in boxes.items():
            self.assertGreaterEqual(left, 0, name)
            self.assertLessEqual(right, width, name)
        self.assertGreaterEqual(boxes["step-panels"][2], boxes["step-grid"][3])
        self.assertEqual(self.driver.execute_script("return document.documentElement.scrollWidth;"), width)
        self.assertTrue(re.match(r"Thick.\(perp\):", self.figures()[0]))


if __name__ == "__main__":
    sys.exit(page_test.run_tests(sys.argv))
