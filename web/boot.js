// Starts the game on the page (the game itself tells when the browser lacks WebGL 2): turns the address's parameters into the
// game's flags, shows start-up problems and notices, asks for full screen on a phone's first
// touch, and registers the service worker that makes the game work offline.
(function () {
  "use strict";
  var body = document.body;
  var canvas = document.getElementById("canvas");

  function showProblem(text) {
    var box = document.getElementById("problem");
    box.textContent = text;
    box.hidden = false;
    body.dataset.state = "failed";
  }

  function showNotice(text) {
    var bar = document.getElementById("notice");
    bar.querySelector("span").textContent = text;
    bar.hidden = false;
  }
  document.querySelector("#notice button").addEventListener("click", function () {
    document.getElementById("notice").hidden = true;
  });

  // The splash's progress: it runs without a figure while the game downloads (its bytes go
  // straight to the compiler, which a count in between would hold up on this thread), then
  // fills as the game's start (a step per task) comes along.
  var progress = document.getElementById("progress");
  var progressWhat = document.getElementById("progress-what");

  // The game's files download once the splash is on screen: the splash is the page's largest
  // paint and needs only the page's own small files, so it never waits behind the game's.
  // The WebAssembly compiles as it streams in; the script (small, and fetched while the large
  // WebAssembly still comes in) starts once the content package is in, which it would
  // otherwise fetch a second time.
  var compiled = null;
  var content = null;
  function download() {
    var wasm = fetch("train-game.wasm", { credentials: "same-origin" });
    compiled = WebAssembly.compileStreaming(wasm).catch(function () {
      // A server without the WebAssembly type: compile from the bytes instead.
      return fetch("train-game.wasm", { credentials: "same-origin" })
        .then(function (r) { return r.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.compile(bytes); });
    });
    var startScript = function () {
      var script = document.createElement("script");
      script.src = "train-game.js";
      script.onerror = function () { showProblem("The game could not be loaded. Check the connection and reload."); };
      document.body.appendChild(script);
    };
    fetch("train-game.data", { credentials: "same-origin" })
      .then(function (r) { return r.ok ? r.arrayBuffer() : null; })
      .then(function (b) { content = b; }, function () {})
      .then(startScript);
  }
  afterFirstPaint(download);

  // Two animation frames on, the first one has been painted. A page opened hidden (a tab in
  // the background) gets no frames: a timer starts the downloads there all the same.
  function afterFirstPaint(then) {
    var done = false;
    var once = function () { if (!done) { done = true; then(); } };
    requestAnimationFrame(function () { requestAnimationFrame(once); });
    setTimeout(once, 250);
  }

  // ?level=0&autopilot&hands=fingers → --level 0 --autopilot --hands fingers
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    args.push("--" + key);
    if (value !== "") args.push(value);
  });

  window.Module = {
    canvas: canvas,
    instantiateWasm: function (imports, receive) {
      compiled
        .then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
        })
        .catch(function (e) { showProblem("The game could not be loaded (" + e + "). Reload to try again."); });
      return {};
    },
    // The content package, when its early download is in; otherwise the game fetches it itself.
    getPreloadedPackage: function (name, size) {
      return content && content.byteLength === size ? content : null;
    },
    arguments: args,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    showNotice: showNotice,
    showProblem: showProblem,
    // The game's start, step by step.
    startProgress: function (share, next) {
      progress.value = share;
      progressWhat.textContent = next + "…";
    },
    firstFrameDrawn: function (sinceMain) {
      window.tsimFirstFrameMs = performance.now();  // since the page was asked for
      window.tsimFirstFrameSinceMainMs = sinceMain;
      body.dataset.state = "running";
      keepOfflineCopy();
    },
    onAbort: function (what) { showProblem("The game stopped: " + what); },
  };

  // A phone's first touch asks for full screen (the browser allows it only during a touch).
  if (window.matchMedia && matchMedia("(pointer: coarse)").matches) {
    canvas.addEventListener("touchend", function () {
      var page = document.documentElement;
      if (!document.fullscreenElement && page.requestFullscreen)
        page.requestFullscreen({ navigationUI: "hide" }).then(function () {
          if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(function () {});
        }).catch(function () {});
    }, { once: true });
  }

  // Browsers let sound start only after a touch or a key: the game opens its sound then, and
  // a context the browser suspended is resumed.
  ["touchend", "pointerup", "keydown"].forEach(function (type) {
    window.addEventListener(type, function () {
      window.Module.touched = true;
      var context = window.Module.audioContext;
      if (context && context.state === "suspended") context.resume();
    }, true);
  });

  // The offline copy downloads the whole game again: it waits until the game is up, so that
  // the first visit's download has the connection to itself.
  function keepOfflineCopy() {
    if ("serviceWorker" in navigator && location.protocol !== "file:")
      navigator.serviceWorker.register("sw.js").catch(function (e) { console.warn("no offline copy: " + e); });
  }
})();
