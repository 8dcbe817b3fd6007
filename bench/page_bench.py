#!/usr/bin/env python3
"""The web page's own times in headless chromium, from 127.0.0.1: its load
(navigation to the page drawn and ready, the cache off and on) and, in Step
Through on a drawing of 3,207 cells (thickness 20 from 0 0 to 150 40),
fitted and at zoom 1, the time from a drag's pointer event to the frame
that shows it painted, and the frame's own work. The browser holds a
pointer move until the next frame begins, so the first includes a wait of
up to a frame; "painted" is the page's part done, when the frame goes to
the compositor. Prints the medians and ranges; the times are the browser's
own clock (performance.now and the events' time stamps).

    page_bench.py --site build/web --renderer path/to/thickline-render [--repetitions N]
"""

import argparse
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_test  # noqa: E402  (the served site and the browser, as the page's tests start them)

from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# A frame at 60 frames a second, in milliseconds.
FRAME = 16

DRAWING = {"start": "0  0", "end": "150  40", "thickness": "20", "variation": "0", "pattern": 0,
           "startpoints": 0, "method": "perp"}


def end_cell_index(renderer):
    """The cell count and the painting order of the end point's cell, from
    the renderer."""
    command = [renderer, "--method", "perp", "--start", DRAWING["start"], "--end", DRAWING["end"],
               "--thickness", DRAWING["thickness"], "--json", "-"]
    cells = json.loads(subprocess.run(command, check=True, capture_output=True).stdout)["cells"]
    return len(cells), next(n for n, x, y, _, _ in cells if (x, y) == (150, 40))


def wait_ready(driver):
    WebDriverWait(driver, 20).until(lambda d: d.execute_script(
        "return performance.getEntriesByName('thickline-ready').length > 0;"))
    return driver.execute_script("return performance.getEntriesByName('thickline-ready')[0].startTime;")


def load_times(driver, address, repetitions, cached):
    driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": not cached})
    driver.get(address)
    wait_ready(driver)
    times = []
    for _ in range(repetitions):
        driver.get("about:blank")
        driver.get(address)
        times.append(wait_ready(driver))
    return times


def yellow_centre(driver):
    """The centre, in CSS pixels of the grid's canvas, of the yellow the
    current cell's frame blends into its neighbours when zoomed out."""
    driver.execute_async_script("requestAnimationFrame(() => requestAnimationFrame(arguments[0]));")
    found = driver.execute_script("""
        const canvas = document.getElementById('step-grid');
        const { width, height } = canvas;
        const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
        let sx = 0, sy = 0, n = 0;
        for (let y = 0; y < height; ++y) {
          for (let x = 0; x < width; ++x) {
            const i = (y * width + x) * 4;
            const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
            if (r > 150 && g > 150 && b + 40 < g) { sx += x + 0.5; sy += y + 0.5; ++n; }
          }
        }
        const scale = canvas.width / canvas.clientWidth;
        return n ? [sx / n / scale, sy / n / scale, scale] : null;""")
    if not found:
        raise RuntimeError("no current cell's frame on the grid")
    return found


def zoom_of(driver):
    """The zoom's name ("1/8\u00D7") and its device pixels per picture pixel."""
    name = driver.find_element(By.ID, "zoom-text").text.split()[1]
    value = name.rstrip("\u00D7")
    if "/" in value:
        return name, 1 / float(value.split("/")[1])
    return name, float(value)


def end_point_at(driver, mouse, x, y):
    """A point near (x, y) at which a press takes hold of the end point:
    zoomed out, the frame's yellow is seen only where the view samples it,
    off the cell's centre. The grid shows a hold of an end point by its
    cursor."""
    steps = [0, 0.5, -0.5, 1, -1, 1.5, -1.5, 2, -2, 2.5, -2.5, 3, -3]
    for dx in steps:
        for dy in steps:
            mouse("mousePressed", x + dx, y + dy, 1)
            cursor = driver.execute_script("return document.getElementById('step-grid').style.cursor;")
            mouse("mouseReleased", x + dx, y + dy, 0)
            if cursor == "move":
                return x + dx, y + dy
    raise RuntimeError("no end point to take hold of near its frame")


def drag_times(driver, address, moves, zoomed_in):
    """A drag of the end point two grid points to the right and back, moves
    times: each the time from its pointer event to the frame painted. The
    view is fitted with every cell shown or, zoomed_in, at zoom 1 about the
    end cell, with the cells up to it shown."""
    driver.get(address)
    wait_ready(driver)
    grid = driver.find_element(By.ID, "step-grid")
    driver.execute_script("arguments[0].focus();", grid)
    if zoomed_in:
        # The keys zoom about the current cell, the end point's.
        while zoom_of(driver)[1] < 1:
            grid.send_keys("+")
    x, y, scale = yellow_centre(driver)
    zoom, zoom_value = zoom_of(driver)
    pitch = 25 * zoom_value / scale
    if not zoomed_in:
        grid.send_keys("\ue010")  # End: the whole drawing shown.
    rect = driver.execute_script(
        "const r = document.getElementById('step-grid').getBoundingClientRect(); return [r.left, r.top];")
    driver.execute_script("""
        window.dragTimes = [];
        const end = document.getElementById('step-end');
        const grid = document.getElementById('step-grid');
        // Before the grid's own listener, so that this frame request runs
        // first in the frame: when the frame's work begins.
        window.addEventListener('pointermove', (event) => {
          if (event.target !== grid) return;
          const from = event.timeStamp;
          let begun = 0;
          requestAnimationFrame(() => { begun = performance.now(); });
          // After the grid's own frame request: runs once that frame is
          // painted; with the end point it drew.
          grid.addEventListener('pointermove', () => requestAnimationFrame(() => setTimeout(() => {
            const now = performance.now();
            window.dragTimes.push([now - from, now - begun, end.value]);
          })), { once: true });
        }, { capture: true });""")
    mouse = lambda kind, px, py, buttons: driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": kind, "x": rect[0] + px, "y": rect[1] + py, "button": "left", "buttons": buttons,
        "clickCount": 1})
    x, y = end_point_at(driver, mouse, x, y)
    # Only the drag's own moves are timed.
    driver.execute_script("window.dragTimes = [];")
    mouse("mousePressed", x, y, 1)
    # Each move a random part of a frame after the last frame painted, as
    # a hand's moves come at any moment of a frame; sent at once, they would
    # come each at the same moment of one.
    moment = random.Random(moves)
    for i in range(moves):
        time.sleep(moment.uniform(0, FRAME / 1000))
        # Two grid points to the right and back.
        mouse("mouseMoved", x + (2 * pitch if i % 2 == 0 else 0), y, 1)
        WebDriverWait(driver, 10).until(lambda d: d.execute_script("return window.dragTimes.length;") > i)
    mouse("mouseReleased", x, y, 0)
    measured = driver.execute_script("return window.dragTimes;")
    # Only the moves that took the end point to another grid point.
    ends = [DRAWING["end"]] + [value for _, _, value in measured]
    moved = [(latency, work) for (latency, work, value), before in zip(measured, ends) if value != before]
    if len(moved) < moves // 2:
        raise RuntimeError(f"the drag moved the end point {len(moved)} times in {moves} moves")
    return [latency for latency, _ in moved], [work for _, work in moved], zoom


def summary(name, times, frames=False):
    within = f", {sum(1 for t in times if t <= FRAME)} within {FRAME} ms" if frames else ""
    return (f"{name}: median {statistics.median(times):.1f} ms, "
            f"{min(times):.1f} to {max(times):.1f} ms over {len(times)}{within}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--renderer", required=True)
    parser.add_argument("--repetitions", type=int, default=15)
    args = parser.parse_args()
    reason = page_test.why_not_run(args.site)
    if reason:
        print(f"page benchmark: {reason}: skipped")
        return 0
    cell_count, end_index = end_cell_index(args.renderer)
    server = page_test.serve(args.site)
    profile = tempfile.TemporaryDirectory(prefix="thickline-bench-")
    driver = page_test.start_browser(profile.name)
    driver.set_window_size(1100, 900)
    try:
        page = f"http://127.0.0.1:{server.server_port}/"
        fresh = load_times(driver, page, args.repetitions, cached=False)
        cached = load_times(driver, page, args.repetitions, cached=True)
        # Opened with the end cell current, so that its frame shows where it is.
        step = page + "?" + urllib.parse.urlencode({**DRAWING, "view": "step",
                                                     "position": end_index + 1})
        fitted = drag_times(driver, step, 2 * args.repetitions, zoomed_in=False)
        zoom_one = drag_times(driver, step, 2 * args.repetitions, zoomed_in=True)
    finally:
        driver.quit()
        server.shutdown()
        profile.cleanup()
    print(f"The page in headless chromium ({driver.capabilities.get('browserVersion', '?')}), "
          "from 127.0.0.1:")
    print("  " + summary("load, cache off", fresh))
    print("  " + summary("load, cache on", cached))
    for (latencies, works, zoom), view in ((fitted, "fitted, every cell shown"),
                                           (zoom_one, "the cells up to the end point's shown")):
        print(f"  a drag of the end point at {zoom} ({view}; {cell_count} cells, two grid points "
              "to the right more):")
        print("    " + summary("from the pointer event to the painted frame", latencies, True))
        print("    " + summary("the frame's own work, from its start to painted", works, True))
    return 0


if __name__ == "__main__":
    sys.exit(main())
