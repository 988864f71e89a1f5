// The page around the game: sizes the canvas in whole steps, chooses the renderer, offers full
// screen and says plainly when the browser lacks what the game needs.
'use strict';
(function () {
  var canvas = document.getElementById('canvas');
  var notice = document.getElementById('notice');
  var Width = 512, Height = 384;

  function fail(text) {
    notice.textContent = text;
    notice.className = 'failed';
  }

  // The largest whole multiple of the screen that fits between the header and the footer; where
  // fewer than two do (a phone, a small window), the largest 4:3 that fits, since a whole step
  // would leave much of a small screen empty.
  function fit() {
    if (document.fullscreenElement) return;
    var main = canvas.parentElement;
    var room = main.clientHeight - notice.offsetHeight;
    var scale = Math.min(main.clientWidth / Width, room / Height);
    if (scale >= 2) scale = Math.floor(scale);
    var width = Math.max(1, Math.floor(Width * scale));
    canvas.style.width = width + 'px';
    canvas.style.height = Math.floor(width * Height / Width) + 'px';
  }

  // A software WebGL (what a browser without a usable GPU falls back on) draws the accelerated
  // renderer's frames slower than SDL's own software renderer does.
  var softwareGl = /swiftshader|llvmpipe|softpipe|software/i;
  function chooseRenderer() {
    var asked = new URLSearchParams(location.search).get('renderer');
    if (asked === 'software') return 'software';
    if (asked === 'accelerated') return '';
    var gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return null;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
    return softwareGl.test(name) ? 'software' : '';
  }

  // Full screen is the page's to ask for, from inside the key or click that wants it; F11 never
  // reaches the game, whose own switch is for a desktop window.
  // fullscreenWanted is what the game's options show: the request's answer comes later.
  var fullscreenWanted = false;
  function setFullscreen(on) {
    if (on === !!document.fullscreenElement) return 1;
    fullscreenWanted = on;
    if (!on) document.exitFullscreen().catch(function () {});
    else if (canvas.requestFullscreen) canvas.requestFullscreen().catch(function () { fullscreenWanted = false; });
    else fullscreenWanted = false;
    canvas.focus();
    return fullscreenWanted === on ? 1 : 0;
  }
  function toggleFullscreen() {
    setFullscreen(!document.fullscreenElement);
  }
  document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
  window.addEventListener('keydown', function (event) {
    if (event.key !== 'F11') return;
    event.preventDefault();
    event.stopPropagation();
    if (!event.repeat) toggleFullscreen();
  }, true);
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', function () {
    fullscreenWanted = !!document.fullscreenElement;
    fit();
  });
  fit();

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('Void Magpie needs WebAssembly, which this browser does not offer or has switched off. ' +
         'A current Firefox, Chromium or Safari runs it.');
    return;
  }
  var driver = chooseRenderer();
  if (driver === null) {
    fail('This browser has no WebGL, so the game draws without it, which may be slower.');
    driver = 'software';
  }

  // Browsers keep an audio context suspended until the page has had a key, a click or a touch;
  // the game's is resumed by the first.
  var gestures = ['keydown', 'mousedown', 'pointerdown', 'touchstart', 'touchend'];
  function resumeOnGesture(context) {
    var resume = function () {
      if (context.state === 'running') return;
      context.resume().then(function () {
        gestures.forEach(function (name) { document.removeEventListener(name, resume, true); });
      });
    };
    gestures.forEach(function (name) { document.addEventListener(name, resume, true); });
  }

  // The service worker keeps this release's files for the next visit, with or without a network;
  // it is registered after the first frame so it never competes with the first download. The
  // saves are asked to outlive the browser's clean-ups.
  function keepOffline() {
    if ('serviceWorker' in navigator && window.isSecureContext) {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.warn('Void Magpie: no offline copy', error);
      });
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  }

  // ?server=URL names the score server the online hall uses (kept in the options as --score-server
  // keeps it); a bare ?server is the server that serves this page.
  var server = new URLSearchParams(location.search).get('server');
  window.Module = {
    arguments: server === null ? [] : ['--score-server', server || location.origin],
    canvas: canvas,
    resumeOnGesture: resumeOnGesture,
    renderDriver: driver,
    setFullscreen: setFullscreen,
    fullscreenWanted: function () { return fullscreenWanted; },
    firstFrame: function () {
      if (notice.className !== 'failed') notice.textContent = '';
      window.magpieFirstFrame = performance.now();
      fit();
      keepOffline();
    },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { fail('Void Magpie stopped: ' + what); }
  };
  var script = document.createElement('script');
  script.src = 'void-magpie.js';
  script.onerror = function () { fail('The game could not be loaded; reload the page to try again.'); };
  document.body.appendChild(script);
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // A finger is the game's alone: no scrolling, zooming, or mouse events made up from a tap.
  ['touchstart', 'touchmove', 'touchend'].forEach(function (name) {
    canvas.addEventListener(name, function (event) { event.preventDefault(); }, {passive: false});
  });
  canvas.focus();
})();
