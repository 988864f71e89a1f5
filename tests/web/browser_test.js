// The browser build in Debian's headless Chromium: the page loads without an error, the first frame
// shows the title, sound runs after the first key, Return starts a game, a name typed after the game
// reaches the hall of fame and is still there after a reload. Prints what it measured: bytes sent,
// time to the first frame, frames per second on the title and in play.
// Usage: node browser_test.js SITE_FOLDER [SCREENSHOT_FOLDER]   (playwright-core on NODE_PATH)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve} = require('./serve.js');

const site = path.resolve(process.argv[2]);
const shots = path.resolve(process.argv[3] || path.join(site, '..', 'browser-test'));
const prefsFile = '/libsdl/Void Magpie/Void Magpie/arcade.txt';
const flags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function check(ok, what) {
  if (!ok) throw new Error(what);
  console.log(`ok - ${what}`);
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Looks at a screenshot of the canvas inside the page, where images decode for free: the share of
// lit pixels, or how many screen pixels in a rectangle (in the game's 512 x 384 logical pixels)
// are near a colour.
async function look(page, png, question) {
  return page.evaluate(async ({data, question}) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const scale = image.width / 512;
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    if (question.lit) {
      let lit = 0;
      for (let i = 0; i < pixels.length; i += 4) if (Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) > 24) lit++;
      return lit / (pixels.length / 4);
    }
    const [r, g, b] = question.colour, [x, y, w, h] = question.rect;
    let seen = 0;
    for (let row = Math.round(y * scale); row < Math.round((y + h) * scale); row++) {
      for (let column = Math.round(x * scale); column < Math.round((x + w) * scale); column++) {
        const i = (row * image.width + column) * 4;
        if (Math.abs(pixels[i] - r) < 24 && Math.abs(pixels[i + 1] - g) < 24 && Math.abs(pixels[i + 2] - b) < 24) seen++;
      }
    }
    return seen;
  }, {data: png.toString('base64'), question});
}

async function shot(page, name) {
  const png = await page.locator('#canvas').screenshot();
  fs.writeFileSync(path.join(shots, name + '.png'), png);
  return png;
}

// Frames the page gets per second: the game draws once in each.
function framesPerSecond(page, ms) {
  return page.evaluate((ms) => new Promise((done) => {
    let frames = 0, first = 0;
    const count = (time) => {
      if (!first) first = time;
      else frames++;
      if (time - first < ms) requestAnimationFrame(count);
      else done(frames * 1000 / (time - first));
    };
    requestAnimationFrame(count);
  }), ms);
}

async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.magpieFirstFrame !== undefined, null, {timeout: 20000});
  return page.evaluate(() => window.magpieFirstFrame);
}

// The name-entry box: its "enter to save" line, in its own lavender, under the name.
const naming = {colour: [173, 174, 231], rect: [180, 203, 150, 14]};

async function playToNameEntry(page) {
  for (let i = 0; i < 14; i++) {
    await page.keyboard.press('Space');
    await sleep(250);
  }
  // Three ships are lost within a minute or two, whatever the seed; a few shots now and then score.
  const deadline = Date.now() + 240000;
  for (let next = Date.now() + 8000; Date.now() < deadline; await sleep(500)) {
    if (await look(page, await page.locator('#canvas').screenshot(), naming) >= 200) return true;
    if (Date.now() >= next) {
      for (let i = 0; i < 3; i++) await page.keyboard.press('Space', {delay: 50});
      next = Date.now() + 8000;
    }
  }
  return false;
}

// The renderer the address asks for is the one SDL is told to use, and either draws the title.
const renderers = [
  {query: '?renderer=software', driver: 'software'},
  {query: '?renderer=accelerated', driver: ''}, // SDL's default: WebGL
];

async function checkRenderers(context, url) {
  for (const {query, driver} of renderers) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await open(page, url + query);
    const told = await page.evaluate(() => Module.renderDriver);
    const lit = await look(page, await page.locator('#canvas').screenshot(), {lit: true});
    check(told === driver && lit > 0.05 && errors.length === 0, `${query} draws the title with the driver "${told || 'default'}"`);
    await page.close();
  }
}

// Browsers without what the game needs: the page says so plainly, and without WebGL still plays.
const lacking = [
  {what: 'WebAssembly', init: () => { delete window.WebAssembly; }, notice: /needs WebAssembly/, plays: false},
  {what: 'WebGL', notice: /no WebGL/, plays: true, init: () => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, options) {
      return /webgl/.test(kind) ? null : getContext.call(this, kind, options);
    };
  }},
];

async function checkLacking(context, url) {
  for (const {what, init, notice, plays} of lacking) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.addInitScript(init);
    await page.goto(url);
    if (plays) await page.waitForFunction(() => window.magpieFirstFrame !== undefined, null, {timeout: 20000});
    const said = await page.textContent('#notice');
    const lit = plays ? await look(page, await page.locator('#canvas').screenshot(), {lit: true}) : 0;
    check(notice.test(said) && errors.length === 0 && (!plays || lit > 0.05),
      `without ${what} the page says "${said}"` + (plays ? ' and shows the title' : ''));
    await page.close();
  }
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const server = await new Promise((ready) => serve(site, 0, ready));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'magpie-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.MAGPIE_CHROMIUM || '/usr/bin/chromium',
    headless: true, args: flags, viewport: {width: 1280, height: 900},
  });
  const errors = [];
  let bytes = 0;
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('response', async (response) => {
    if (response.status() >= 400) errors.push(`${response.status()} for ${response.url()}`);
    const sizes = await response.request().sizes().catch(() => null);
    if (sizes) bytes += sizes.responseBodySize + sizes.responseHeadersSize;
  });
  try {
    const firstFrame = await open(page, url);
    const title = await shot(page, 'web-1-title');
    const width = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().width);
    check(await look(page, title, {lit: true}) > 0.05 && width % 512 === 0, `the first frame shows the title, ${width} pixels wide`);
    const titleRate = await framesPerSecond(page, 3000);
    const firstVisit = bytes;

    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
      Module.SDL2.audioContext.state === 'running', null, {timeout: 5000});
    check(true, 'the audio context runs after the first key');
    await sleep(5500);
    const play = await shot(page, 'web-2-play');
    // The play screen has the HUD's gun status along the bottom; the title has its menu there.
    check(await look(page, play, {lit: true}) > 0.01 && !title.equals(play), 'Return starts a game and the play screen shows');
    const playRate = await framesPerSecond(page, 3000);

    console.log(`measured: first visit ${(firstVisit / 1e6).toFixed(2)} MB sent, first frame at ` +
      `${(firstFrame / 1000).toFixed(2)} s, ${titleRate.toFixed(1)} fps on the title, ${playRate.toFixed(1)} fps in play`);
    const ended = await playToNameEntry(page);
    if (!ended) await shot(page, 'web-3-no-name-entry');
    check(ended, 'the game ends in the name-entry screen');
    await shot(page, 'web-3-name-entry');
    for (let i = 0; i < 16; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type('web pilot', {delay: 100});
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Module.preferencesStored > 0, null, {timeout: 10000});
    await shot(page, 'web-4-hall');

    await open(page, url);
    const kept = await page.evaluate((file) => Module.FS.readFile(file, {encoding: 'utf8'}), prefsFile);
    check(/^[1-9][0-9]* [0-9]+ WEB_PILOT$/m.test(kept), 'the hall-of-fame name survives a reload');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await sleep(1000);
    await shot(page, 'web-5-hall-after-reload');
    check(errors.length === 0, 'no page error: ' + (errors.join('; ') || 'none'));
    await checkRenderers(context, url);
    await checkLacking(context, url);
  } finally {
    await context.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error(`not ok - ${error.message}`);
  process.exit(1);
});
