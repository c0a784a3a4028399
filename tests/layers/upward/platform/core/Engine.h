#pragma once
// A stand-in, so that the includes of this tree open real files.
