// The page's half of the saved data (IndexedDbPrefBackend.cpp): opens the database and reads
// every record before the program starts, then writes each frame's batch in one transaction.
// Records are {key, type: "int" | "float" | "string", value}; the program checks them.
(function () {
  var DB_NAME = "train-sim-saved-data";
  var RECORDS = "prefs";
  var SET_ASIDE = "setAside";
  var prefs = {
    problem: "",     // why there is no storage; empty when IndexedDB works
    db: null,
    records: {},     // key -> record, as committed (or in flight)
    failure: "",     // the last transaction's error, told at the next commit
    retry: {},       // records of failed transactions that no later batch replaced
    latest: {},      // key -> number of the last batch that wrote it
    batches: 0,
  };
  Module["tsimPrefs"] = prefs;

  // A text for the program, in memory it frees.
  Module["tsimString"] = function (text) {
    var size = lengthBytesUTF8(text) + 1;
    var at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
  };

  prefs.snapshot = function () {
    var out = [];
    for (var key in prefs.records) out.push(prefs.records[key]);
    try {
      return JSON.stringify(out);
    } catch (e) {
      return "null";  // unreadable: the program sets it aside
    }
  };

  prefs.location = function () {
    return prefs.db ? "IndexedDB \"" + DB_NAME + "\"" : "memory (no browser storage)";
  };

  prefs.commit = function (json) {
    var batch = JSON.parse(json);
    var told = prefs.failure;
    prefs.failure = "";
    var number = ++prefs.batches;
    for (var i = 0; i < batch.length; i++) delete prefs.retry[batch[i].key];
    for (var key in prefs.retry) batch.push(prefs.retry[key]);
    prefs.retry = {};
    for (var j = 0; j < batch.length; j++) {
      prefs.records[batch[j].key] = batch[j];
      prefs.latest[batch[j].key] = number;
    }
    try {
      var tx = prefs.db.transaction([RECORDS], "readwrite");
      var store = tx.objectStore(RECORDS);
      batch.forEach(function (r) { store.put(r); });
      tx.onabort = function () {
        prefs.failure = String(tx.error || "the browser aborted the write");
        batch.forEach(function (r) { if (prefs.latest[r.key] === number) prefs.retry[r.key] = r; });
      };
    } catch (e) {
      prefs.failure = String(e);
      batch.forEach(function (r) { prefs.retry[r.key] = r; });
    }
    return told;
  };

  // Moves every record into the set-aside store under the time of the move; returns where.
  prefs.setAside = function () {
    var at = new Date().toISOString();
    var all = prefs.records;
    prefs.records = {};
    try {
      var tx = prefs.db.transaction([RECORDS, SET_ASIDE], "readwrite");
      var aside = tx.objectStore(SET_ASIDE);
      for (var key in all) aside.put({ at: at, record: all[key] });
      tx.objectStore(RECORDS).clear();
    } catch (e) {
      return "";
    }
    return "IndexedDB \"" + DB_NAME + "\", store \"" + SET_ASIDE + "\", at " + at;
  };

  Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    addRunDependency("saved-data");
    var done = function (problem) {
      prefs.problem = problem;
      removeRunDependency("saved-data");
    };
    var request;
    try {
      request = indexedDB.open(DB_NAME, 1);
    } catch (e) {
      return done("this browser gives the page no storage (" + e + ")");
    }
    request.onupgradeneeded = function () {
      var db = request.result;
      if (!db.objectStoreNames.contains(RECORDS)) db.createObjectStore(RECORDS, { keyPath: "key" });
      if (!db.objectStoreNames.contains(SET_ASIDE)) db.createObjectStore(SET_ASIDE, { autoIncrement: true });
    };
    request.onerror = function () { done("the browser refused its storage (" + request.error + ")"); };
    request.onblocked = function () { done("another tab holds an older version of the saved data"); };
    request.onsuccess = function () {
      var db = request.result;
      var read;
      try {
        read = db.transaction([RECORDS], "readonly").objectStore(RECORDS).getAll();
      } catch (e) {
        return done("the saved data cannot be read (" + e + ")");
      }
      read.onerror = function () { done("the saved data cannot be read (" + read.error + ")"); };
      read.onsuccess = function () {
        prefs.db = db;
        read.result.forEach(function (r, i) {
          var key = r && typeof r.key === "string" ? r.key : "\u0000unkeyed " + i;
          prefs.records[key] = r;
        });
        // Ask the browser not to clear the saved data when space runs short.
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
        done("");
      };
    };
  });
})();
