// SPDX-License-Identifier: GPL-2.0-or-later
// A landmark of each member state, drawn for the identity sheet's clips in a
// 96 x 72 picture: simple silhouettes in a few colours, with its French name.
// Each function returns SVG drawn over the sky; the ground line is at y 60.
const STONE = '#e8dcc0', STONE_D = '#b9a77f', DARK = '#4a4a58', ROOF = '#5d7f6e';

const rect = (x, y, w, h, fill) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${fill}"/>`;
const poly = (pts, fill) => `<polygon points="${pts}" fill="${fill}"/>`;
const circle = (cx, cy, r, fill) => `<circle cx="${cx}" cy="${cy}" r="${r}" fill="${fill}"/>`;

function columns(x0, x1, top, bottom, n, fill) {
  let s = '';
  const step = (x1 - x0) / (n - 1);
  for (let i = 0; i < n; i++) s += rect((x0 + i * step - 1.2).toFixed(1), top, 2.4, bottom - top, fill);
  return s;
}

export const LANDMARKS = {
  Allemagne: {
    name: 'Porte de Brandebourg',
    draw: () => rect(22, 30, 52, 6, STONE) + rect(28, 24, 40, 6, STONE_D) + columns(25, 71, 36, 60, 6, STONE) +
      poly('44,24 48,17 52,24', '#8c7a4f') + rect(20, 58, 56, 2, STONE_D),
  },
  Autriche: {
    name: 'Cathédrale Saint-Étienne',
    draw: () => rect(26, 36, 44, 24, STONE) + poly('24,36 48,22 72,36', '#c2873d') +
      poly('56,60 56,26 60,8 64,26 64,60', STONE_D) + rect(44, 46, 8, 14, DARK),
  },
  Belgique: {
    name: 'Atomium',
    draw: () => {
      const pts = [[48, 14], [34, 26], [62, 26], [48, 34], [34, 44], [62, 44], [48, 54]];
      let s = `<g stroke="#9aa4b0" stroke-width="2">`;
      for (const [x, y] of pts) s += `<line x1="48" y1="34" x2="${x}" y2="${y}"/>`;
      s += `<line x1="48" y1="54" x2="48" y2="60"/></g>`;
      for (const [x, y] of pts) s += circle(x, y, 4.6, '#cfd6de') + circle(x - 1.4, y - 1.4, 1.6, '#ffffff');
      return s;
    },
  },
  Danemark: {
    name: 'Nyhavn',
    draw: () => {
      const colours = ['#e0533d', '#f2c230', '#3f7fc1', '#e88a2f', '#6aa84f', '#d24c74'];
      let s = rect(0, 52, 96, 8, '#3d6fa8');
      colours.forEach((c, i) => {
        const x = 4 + i * 15, h = 22 + (i % 3) * 4;
        s += rect(x, 52 - h, 14, h, c) + poly(`${x},${52 - h} ${x + 7},${46 - h} ${x + 14},${52 - h}`, '#7a3b2e');
        for (let r = 0; r < 2; r++) s += rect(x + 3, 52 - h + 5 + r * 8, 3, 4, '#fff8e0') + rect(x + 8, 52 - h + 5 + r * 8, 3, 4, '#fff8e0');
      });
      return s + `<path d="M30 50 L48 50 L44 54 L34 54 Z" fill="#5b3a29"/><line x1="39" y1="50" x2="39" y2="38" stroke="#5b3a29" stroke-width="1.2"/>`;
    },
  },
  Espagne: {
    name: 'Sagrada Família',
    draw: () => {
      let s = rect(22, 40, 52, 20, STONE_D);
      for (const [x, h] of [[28, 26], [38, 36], [48, 44], [58, 36], [68, 26]])
        s += poly(`${x - 4},60 ${x - 3},${60 - h} ${x},${52 - h} ${x + 3},${60 - h} ${x + 4},60`, STONE) + circle(x, 51 - h, 1.6, '#e0533d');
      return s + rect(44, 48, 8, 12, DARK);
    },
  },
  Finlande: {
    name: 'Cathédrale d\u2019Helsinki',
    draw: () => rect(24, 36, 48, 24, '#f4f4f0') + poly('38,36 48,30 58,36', '#f4f4f0') + columns(40, 56, 38, 60, 5, '#d9d9d2') +
      rect(40, 22, 16, 10, '#f4f4f0') + `<path d="M40 22 Q48 8 56 22 Z" fill="${ROOF}"/>` + rect(47.2, 6, 1.6, 6, '#c9a43a') +
      `<path d="M24 36 Q28 28 32 36 Z M64 36 Q68 28 72 36 Z" fill="${ROOF}"/>` + rect(14, 56, 68, 4, '#cfcfc6'),
  },
  France: {
    name: 'Tour Eiffel',
    draw: () => `<path d="M33 60 L44 32 L46 14 L47.3 4 L48.7 4 L50 14 L52 32 L63 60 L57 60 Q48 46 39 60 Z" fill="#7a6a55"/>` +
      rect(40, 31, 16, 2.4, '#7a6a55') + rect(43.5, 14, 9, 2, '#7a6a55'),
  },
  'Grèce': {
    name: 'Parthénon',
    draw: () => rect(14, 54, 68, 6, STONE_D) + rect(18, 50, 60, 4, STONE) + columns(21, 75, 30, 50, 8, STONE) +
      rect(18, 26, 60, 4, STONE) + poly('18,26 48,14 78,26', STONE) + rect(0, 58, 96, 2, '#b4a06c'),
  },
  Irlande: {
    name: 'Pont Ha\u2019penny',
    draw: () => rect(0, 46, 96, 14, '#4f7fb0') + `<path d="M6 46 Q48 22 90 46" fill="none" stroke="#f2f2ee" stroke-width="3"/>` +
      `<path d="M6 46 Q48 28 90 46" fill="none" stroke="#f2f2ee" stroke-width="1.4"/>` +
      `<path d="M6 40 Q48 18 90 40" fill="none" stroke="#d9d9d2" stroke-width="1"/>` + rect(0, 44, 8, 16, '#7d8a6a') + rect(88, 44, 8, 16, '#7d8a6a'),
  },
  Italie: {
    name: 'Colisée',
    draw: () => {
      let s = `<path d="M10 60 L10 26 Q48 14 86 26 L86 60 Z" fill="#d9b98a"/><path d="M60 60 L60 22 Q75 22 86 26 L86 60 Z" fill="#c4a070"/>`;
      for (let row = 0; row < 3; row++) for (let i = 0; i < 8; i++)
        s += `<path d="M${13 + i * 9} ${58 - row * 10} l0 -5 q2.5 -3 5 0 l0 5 z" fill="#6b4f34"/>`;
      return s;
    },
  },
  Luxembourg: {
    name: 'La vieille ville',
    draw: () => `<path d="M0 60 L0 44 L20 40 L34 46 L50 38 L96 42 L96 60 Z" fill="#7b8f57"/>` +
      rect(30, 26, 30, 16, STONE) + rect(26, 20, 8, 22, STONE_D) + rect(56, 20, 8, 22, STONE_D) +
      poly('25,20 30,12 35,20', '#4c5d74') + poly('55,20 60,12 65,20', '#4c5d74') + rect(40, 32, 8, 10, DARK) +
      `<path d="M8 60 Q18 50 28 60 M30 60 Q40 50 50 60" fill="none" stroke="${STONE_D}" stroke-width="2.4"/>`,
  },
  'Pays-Bas': {
    name: 'Moulin à vent',
    draw: () => rect(0, 56, 96, 4, '#6aa84f') + poly('40,58 43,28 53,28 56,58', '#8a5a3c') + poly('41,28 48,20 55,28', '#5b3a29') +
      `<g transform="rotate(20 48 26)" fill="#f4efe1" stroke="#5b3a29" stroke-width="0.8">` +
      `<rect x="46.5" y="4" width="3" height="22"/><rect x="46.5" y="26" width="3" height="22"/><rect x="26" y="24.5" width="22" height="3"/><rect x="48" y="24.5" width="22" height="3"/></g>` +
      circle(48, 26, 2, '#3a2a20') + rect(46, 48, 4, 10, DARK) + [[20, 55], [26, 56], [70, 55], [76, 56]].map(([x, y]) => circle(x, y, 2, '#e0533d')).join(''),
  },
  Portugal: {
    name: 'Tour de Belém',
    draw: () => rect(0, 52, 96, 8, '#4f7fb0') + rect(30, 34, 36, 20, STONE) + rect(42, 14, 14, 40, STONE) +
      poly('41,14 49,8 57,14', STONE_D) + rect(46, 24, 6, 6, DARK) + rect(46, 36, 6, 8, DARK) +
      columns(32, 64, 30, 34, 8, STONE_D),
  },
  'Royaume-Uni': {
    name: 'Big Ben',
    draw: () => rect(40, 20, 16, 40, '#c9a869') + poly('40,20 48,6 56,20', '#4a5a48') + rect(47.3, 2, 1.4, 5, '#4a5a48') +
      circle(48, 27, 5.5, '#f6f1df') + `<g stroke="#333" stroke-width="1"><line x1="48" y1="27" x2="48" y2="23.5"/><line x1="48" y1="27" x2="50.5" y2="27"/></g>` +
      rect(10, 40, 30, 20, '#b99a5e') + rect(56, 40, 30, 20, '#b99a5e') + columns(14, 36, 44, 58, 5, '#9e8350') + columns(60, 82, 44, 58, 5, '#9e8350'),
  },
  'Suède': {
    name: 'Hôtel de ville',
    draw: () => rect(0, 54, 96, 6, '#4f7fb0') + rect(14, 34, 46, 20, '#a3533a') + rect(58, 14, 14, 40, '#a3533a') +
      rect(60, 10, 10, 4, '#c9a43a') + [[62, 7], [65, 6], [68, 7]].map(([x, y]) => circle(x, y, 1.6, '#f2c230')).join('') +
      poly('14,34 37,26 60,34', '#7a8f6a') + rect(30, 44, 8, 10, DARK),
  },
};
