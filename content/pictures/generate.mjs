// SPDX-License-Identifier: GPL-2.0-or-later
// Generates the pictures of the activity screens (data/) and the pictures
// stored with the windows (src/<area>/images/). Run from this folder:
//   npm ci && node generate.mjs [resources|screens] [--out DIR]
// The output is the same byte for byte on every run. --out writes the files
// under another folder instead of the repository (the check compares them).
import { setOutRoot, written, drawnStrings, emojiUsedList, writeText } from './lib.mjs';
import { generateResources, POINTER_HOTSPOT } from './resources.mjs';
import { generateScreens } from './screens.mjs';

const args = process.argv.slice(2);
const at = args.indexOf('--out');
if (at >= 0) { setOutRoot(args[at + 1]); args.splice(at, 2); }
const only = args[0];

if (!only || only === 'resources') generateResources();
if (!only || only === 'screens') generateScreens();
if (!only) {
  // What the pictures say, one text a line, for the spelling check.
  writeText('content/pictures/drawn-texts.txt', drawnStrings().join('\n') + '\n');
  writeText('content/pictures/emoji-used.txt', emojiUsedList().join('\n') + '\n');
}
console.log(`wrote ${written.length} files; pointer hot spot ${POINTER_HOTSPOT}`);
