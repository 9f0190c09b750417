#pragma once

// Puts the program's own image-library policy in force: the folder "magick" beside the executable
// holds it. Call it before other threads use the library; later calls do nothing. False when the
// policy file is missing (the library then keeps the system's policy).
bool LoadImagePolicy();
