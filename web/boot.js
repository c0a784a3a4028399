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

  // The splash's progress: the download fills the first part of the bar, the game's start
  // (a step per animation frame) the rest. The build writes the files' sizes below.
  var SIZES = @SIZES@;
  var DOWNLOAD_SHARE = 0.7;
  var progress = document.getElementById("progress");
  var progressWhat = document.getElementById("progress-what");
  var received = {};
  function showDownload() {
    var got = 0, all = 0;
    for (var name in SIZES) { got += Math.min(received[name] || 0, SIZES[name]); all += SIZES[name]; }
    progress.value = DOWNLOAD_SHARE * (all ? got / all : 0);
    progressWhat.textContent = "Downloading the game… " + Math.round(100 * (all ? got / all : 0)) + " %";
  }
  // The same response, its bytes counted as they arrive (still streamed to the compiler).
  function counted(name) {
    return function (response) {
      if (!response.ok || !response.body || typeof TransformStream === "undefined") return response;
      var counter = new TransformStream({
        transform: function (chunk, out) {
          received[name] = (received[name] || 0) + chunk.byteLength;
          showDownload();
          out.enqueue(chunk);
        },
      });
      return new Response(response.body.pipeThrough(counter), { status: response.status, headers: response.headers });
    };
  }

  // The game's files start downloading at once; the WebAssembly compiles as it streams in.
  var wasm = fetch("train-game.wasm", { credentials: "same-origin" }).then(counted("train-game.wasm"));
  var content = null;
  fetch("train-game.data", { credentials: "same-origin" })
    .then(counted("train-game.data"))
    .then(function (r) { return r.ok ? r.arrayBuffer() : null; })
    .then(function (b) { content = b; }, function () {});

  // ?level=0&autopilot&hands=fingers → --level 0 --autopilot --hands fingers
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, key) {
    args.push("--" + key);
    if (value !== "") args.push(value);
  });

  window.Module = {
    canvas: canvas,
    instantiateWasm: function (imports, receive) {
      var done = function (result) { receive(result.instance, result.module); };
      WebAssembly.instantiateStreaming(wasm, imports).then(done, function () {
        // A server without the WebAssembly type: compile from the bytes instead.
        fetch("train-game.wasm", { credentials: "same-origin" })
          .then(function (r) { return r.arrayBuffer(); })
          .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
          .then(done, function (e) { showProblem("The game could not be loaded (" + e + "). Reload to try again."); });
      });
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
    // The game's start, step by step: the rest of the bar.
    startProgress: function (share, next) {
      progress.value = DOWNLOAD_SHARE + (1 - DOWNLOAD_SHARE) * share;
      progressWhat.textContent = next + "…";
    },
    firstFrameDrawn: function (sinceMain) {
      window.tsimFirstFrameMs = performance.now();  // since the page was asked for
      window.tsimFirstFrameSinceMainMs = sinceMain;
      body.dataset.state = "running";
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
      if (typeof AL !== "undefined" && AL.contexts)
        for (var id in AL.contexts) {
          var context = AL.contexts[id];
          if (context && context.audioCtx && context.audioCtx.state === "suspended") context.audioCtx.resume();
        }
    }, true);
  });

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(function (e) { console.warn("no offline copy: " + e); });
  }

  var script = document.createElement("script");
  script.src = "train-game.js";
  script.onerror = function () { showProblem("The game could not be loaded. Check the connection and reload."); };
  document.body.appendChild(script);
})();
