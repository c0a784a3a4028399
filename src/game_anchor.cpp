// Keeps the game library non-empty while a subsystem folder has no sources yet.
namespace tsim { void gameAnchor() {} }
