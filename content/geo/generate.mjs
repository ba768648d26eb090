// SPDX-License-Identifier: GPL-2.0-or-later
// Generates the geography content: the physical and political maps of Europe,
// the thirty single-state maps and the two hot-spot maps, written into data/.
// Run from this folder: `npm ci && node generate.mjs`.
import { generateAll } from './maps.mjs';

await generateAll(process.argv.slice(2));
