// Figures of the web build in headless Chromium: the time from navigation to the game's first
// frame with the CPU slowed 4x and a throttled network, the stalls on the way, and the sizes.
//   node measure.js SITE_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve.js');
const { launch } = require('./browser.js');

// A "fast 3G"-like link: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip.
const NETWORK = { offline: false, download: 1.6e6 / 8, upload: 750e3 / 8, latency: 150 };

(async function () {
  const site = path.resolve(process.argv[2] || path.join(__dirname, '../../build/web-site'));
  for (const f of ['petgame.wasm', 'petgame.data', 'petgame.js'])
    console.log(f + ': ' + (fs.statSync(path.join(site, f)).size / 1e6).toFixed(2) + ' MB');
  const server = await serve(site);
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.emulateCPUThrottling(4);
    await page.emulateNetworkConditions(NETWORK);
    await page.goto(server.url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => window.petFirstFrame, { timeout: 600000, polling: 200 });
    const first = await page.evaluate(() => window.petFirstFrame);
    console.log('navigation to the first frame (CPU 4x slower, 1.6 Mbit/s, 150 ms): ' + (first / 1000).toFixed(1) + ' s');
    await new Promise((r) => setTimeout(r, 5000));  // the loading screen's pictures fill in
    const stalls = await page.evaluate((t) => window.petLongTasks.filter((e) => e.at >= t), first);
    console.log('tasks over 50 ms in the 5 s after it: ' + (stalls.map((e) => e.ms + ' ms').join(', ') || 'none'));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(browser.userDataDir, { recursive: true, force: true });
  }
})();
