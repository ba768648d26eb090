// SPDX-License-Identifier: GPL-2.0-or-later
// The national sides of the euro coins of 2002, drawn simply: each motif in a
// 100-unit box centred at (0, 0). The coin's engraving filter turns the greys
// into its metal: the relief (R, S) is light and the line work (D) dark, so
// that the motif reads on the metal as an engraving does. Portraits are a
// profile with the sitter's own hair, beard, headdress and dress, not
// likenesses.
import { text, f1 } from './lib.mjs';
import { P, L, E, C } from './costumes.mjs';

// Line work, relief, relief in shade, highlight.
const D = '#101010', R = '#d4d4d4', S = '#727272', H = '#ffffff';
const ST = { stroke: D, sw: 1.8 }, THIN = { stroke: D, sw: 1.2 };
const g = (x, y, body, o = {}) => `<g transform="translate(${f1(x)} ${f1(y)})${o.rotate ? ` rotate(${o.rotate})` : ''}${o.scale ? ` scale(${o.scale})` : ''}">${body}</g>`;

// ---------------------------------------------------------------- people
// A head and shoulders in profile looking left, as on the coins of 2002. The
// face is one outline (o.nose: straight, hooked, small); what tells the
// sitters apart is drawn over it: o.hair (combed, bald, wavy, receding,
// coif, wig, updo, bouffant, phrygian), o.beard, o.dress (suit, ruff, robe,
// jabot, cravat, collar, gown) and o.laurel.
const NOSES = {
  straight: 'L-22 -17 L-30 -3 Q-30 0 -23 1',
  hooked: 'L-22 -19 Q-27 -15 -32 -2 Q-31 1 -23 1',
  small: 'L-21 -16 Q-24 -8 -27 -3 Q-26 0 -21 0',
};
function profile(o = {}) {
  const nose = NOSES[o.nose || 'straight'];
  const woman = ['updo', 'bouffant', 'phrygian'].includes(o.hair);
  const chin = woman ? 'Q-22 16 -15 18 Q-10 19 -7 18' : 'Q-23 19 -15 21 Q-10 22 -7 20';
  let s = '';
  // Behind the head: a queue, a bun, hair falling from a cap.
  if (o.hair === 'wig') s += L('M20 8 Q30 18 30 30', D, 5) + P('M24 22 Q18 16 16 24 Q20 28 26 26 Z M32 22 Q38 16 40 24 Q36 28 30 26 Z', S, ST);
  if (o.hair === 'phrygian') s += P('M14 4 Q30 10 32 34 Q24 30 20 36 Q16 24 8 18 Z', S, ST) + L('M18 12 Q24 20 24 30 M12 14 Q18 22 16 30', D, 1.2);
  // The bust: head, neck and shoulders in one outline.
  s += P(`M12 28 Q26 14 26 -10 Q24 -42 -2 -43 Q-20 -42 -21 -24 ${nose} L-22 5 L-19 7 L-21 10 ${chin} L-8 30 Q-28 32 -40 50 L42 50 Q38 34 14 30 Z`, R, ST);
  // The face's lines: eye, brow, nostril, mouth, and the jaw of the men.
  s += L('M-18 -14 q3 -2 6 0', D, 1.5) + C(-15.5, -14, 1.3, D) + L(woman ? 'M-19 -19 q4 -2 8 -1' : 'M-20 -19 q5 -3 10 -1', D, woman ? 1.2 : 2);
  s += L('M-25 -2 q2 -1.5 3.5 0.5', D, 1.2) + L('M-21.5 7 l4 0.3', D, 1.3);
  if (!woman && !o.beard) s += L('M-9 20 Q2 18 6 6', D, 1.2);
  if (o.lined) s += L('M-19 -30 q4 -1.5 8 -1 M-18 -26 q3 -1 6 -0.5', D, 1) + L('M-20 0 q2 5 6 6', D, 1);
  // Clothes.
  const dress = {
    suit: P('M-8 30 L-2 38 L2 30 Z', H, ST) + L('M-2 38 L-6 50 M-2 38 L6 50', D, 1.6) + P('M-4 36 L0 36 L1 50 L-5 50 Z', S, ST) +
      L('M-24 38 Q-14 44 -10 50 M14 30 Q20 40 18 50', D, 1.4),
    ruff: [-14, -4, 6, 16].map((x) => E(x, 32, 9, 6, H, ST) + L(`M${x - 5} 30 q5 4 10 0`, D, 0.9)).join('') + L('M-30 44 Q0 40 30 46', D, 1.2),
    robe: L('M-10 32 Q-2 40 14 32 M-24 38 Q-16 44 -14 50 M-4 40 Q0 46 -2 50 M10 40 Q18 44 22 50', D, 1.5),
    jabot: [22, 28, 34, 40].map((y, k) => P(`M-10 ${y - 4} Q${-18 - k} ${y} -10 ${y + 4} Q-6 ${y} -10 ${y - 4} Z`, H, THIN)).join('') +
      L('M6 30 Q16 40 20 50 M-20 40 Q-26 44 -28 50', D, 1.6),
    cravat: P('M-10 16 L-6 30 L0 18 Z M10 14 L6 30 L14 26 Z', H, ST) + P('M-8 28 Q0 24 8 28 L6 34 Q0 38 -6 34 Z', S, ST) + L('M-22 38 Q-12 40 -8 50 M14 30 Q18 40 16 50', D, 1.5),
    collar: P('M-10 24 Q0 30 12 24 L14 32 Q0 38 -10 32 Z', H, ST) + L('M-8 28 Q0 32 10 28', D, 0.9),
    gown: L('M-14 34 Q0 44 20 34', D, 1.5) + [-8, 0, 8].map((x) => C(x + 2, 38 + Math.abs(x) / 4, 1.6, D)).join(''),
  }[o.dress] || '';
  s += dress;
  // Beard and moustache.
  if (o.beard) s += P('M-23 4 Q-28 2 -30 6 Q-26 6 -22 7 Z', S, ST) + P('M-21 10 Q-24 22 -18 30 Q-12 24 -6 24 Q0 20 4 8 Q-4 16 -12 14 Q-18 14 -21 10 Z', S, ST) +
    L('M-18 16 l0 8 M-13 16 l1 8 M-8 15 l1 6', D, 1);
  // Hair.
  const hair = {
    combed: P('M-21 -26 Q-21 -44 0 -45 Q24 -44 27 -14 Q27 0 21 6 Q18 -2 15 -8 Q12 -16 6 -18 Q-6 -28 -21 -26 Z', S, ST) +
      L('M-17 -33 Q0 -42 22 -28 M-10 -28 Q6 -36 22 -18 M-4 -23 Q10 -28 18 -12', D, 1.1),
    bald: P('M26 -18 Q28 2 20 8 Q16 -2 14 -6 Q10 -12 12 -18 Q20 -24 26 -18 Z', S, ST) + L('M16 -16 Q22 -14 24 -6 M14 -10 Q18 -6 18 2', D, 1) +
      L('M-10 -40 Q8 -42 18 -32', H, 1.5),
    wavy: P('M-22 -24 Q-27 -36 -14 -43 Q-4 -48 8 -46 Q26 -42 27 -20 Q28 -4 21 6 Q18 -4 15 -9 Q12 -18 6 -20 Q-4 -27 -12 -24 Q-16 -30 -22 -24 Z', S, ST) +
      L('M-20 -30 Q-12 -40 -2 -36 Q8 -44 20 -34 M-8 -30 Q4 -36 12 -28 Q18 -30 22 -20', D, 1.2),
    receding: P('M2 -41 Q24 -40 27 -14 Q28 2 21 8 Q18 -2 15 -8 Q13 -14 15 -20 Q10 -26 4 -26 Q0 -34 2 -41 Z', S, ST) +
      P('M1 -16 L6 -16 L5 10 Q2 12 0 8 Z', S, ST) +
      [[10, -34], [18, -30], [23, -20], [24, -8]].map(([x, y]) => L(`M${x - 3} ${y} q3 -4 6 0`, D, 1.1)).join(''),
    coif: P('M-21 -25 Q-23 -46 0 -47 Q26 -47 28 -16 Q30 8 24 26 L8 28 Q10 12 6 2 Q2 -12 -8 -18 Q-16 -22 -21 -25 Z', S, ST) +
      L('M-20 -26 Q0 -34 24 -24', D, 1.6) + L('M14 -10 Q16 6 14 24 M20 -14 Q24 4 20 24', D, 1),
    wig: P('M-21 -26 Q-22 -44 0 -45 Q24 -44 26 -22 Q26 -6 20 2 Q14 -4 10 -10 Q4 -20 -6 -24 Q-14 -28 -21 -26 Z', R, ST) +
      L('M-16 -34 Q0 -40 20 -28 M-10 -28 Q4 -34 18 -20', D, 1.1) +
      [[9, -6], [9, 5]].map(([x, y]) => E(x, y, 9, 5, R, ST) + L(`M${x - 6} ${y} q6 -3 12 0`, D, 1)).join(''),
    updo: P('M-21 -24 Q-24 -40 -8 -44 Q10 -46 22 -34 Q28 -22 24 -8 Q18 -14 12 -18 Q0 -26 -10 -22 Q-16 -26 -21 -24 Z', S, ST) +
      E(16, -46, 11, 8, S, ST) + L('M8 -48 Q16 -54 24 -46 M8 -44 Q16 -48 24 -42', D, 1.1) + L('M-16 -32 Q-6 -40 6 -36 Q14 -36 20 -28', D, 1.1),
    bouffant: P('M-22 -22 Q-30 -38 -18 -48 Q0 -58 20 -48 Q36 -36 34 -12 Q34 10 22 16 Q14 12 12 4 Q10 -8 4 -14 Q-8 -24 -14 -20 Q-18 -24 -22 -22 Z', S, ST) +
      L('M-22 -36 Q-8 -50 12 -46 M-16 -28 Q0 -42 22 -36 M6 -30 Q22 -30 28 -12 M14 -14 Q24 -4 22 10', D, 1.2),
    phrygian: P('M-23 -20 Q-34 -44 -14 -52 Q8 -58 22 -42 Q30 -30 26 -10 Q22 -4 16 -6 Q10 -14 2 -18 Q-10 -22 -23 -20 Z M-14 -52 Q-34 -56 -40 -38 Q-32 -42 -24 -40 Z', S, ST) +
      L('M-22 -22 Q0 -28 24 -14', H, 2.5) + C(16, -22, 5, H, ST) + C(16, -22, 2, D),
  }[o.hair] || '';
  s += hair;
  // The ear, hidden by a coif, a wig's rolls or a bouffant.
  if (!['coif', 'wig', 'bouffant', 'phrygian'].includes(o.hair)) s += E(7, -7, 4.5, 7, R, ST) + L('M8 -11 q-3 2 -1 7', D, 1.2);
  if (o.laurel) s += [0, 1, 2, 3, 4, 5].map((k) => g(-16 + k * 8, -30 + Math.abs(k - 2) * 1.8 + (k > 3 ? 3 : 0), E(0, 0, 4.5, 2, H, ST), { rotate: -20 + k * 10 })).join('') + L('M-20 -28 Q2 -36 26 -20', D, 1.2);
  return s;
}
// A crown over a letter, the sovereign's monogram.
function monogram(letter) {
  return P('M-14 -8 L-16 -26 L-8 -16 L0 -30 L8 -16 L16 -26 L14 -8 Z', D) + C(-16, -27, 2.5, D) + C(0, -31, 2.5, D) + C(16, -27, 2.5, D) +
    text(0, 24, letter, { size: 34, fill: D });
}
// The Grand Duke: the profile on the left, the crowned monogram on the right.
const sovereign = (letter, o) => g(-16, 0, profile(o), { scale: 0.72 }) + g(30, 0, monogram(letter), { scale: 0.62 });

// ---------------------------------------------------------------- motifs
const MOTIFS = {
  // Germany: the federal eagle, the Brandenburg Gate, a twig of oak.
  eagle: () => P('M0 -34 Q-10 -36 -10 -26 L-16 -28 L-8 -20 Q-10 -12 -6 -6 L-44 -26 L-40 -14 L-46 -10 L-40 -2 L-44 4 L-34 8 L-36 14 L-8 10 L-10 26 L-22 40 L-8 36 L0 44 L8 36 L22 40 L10 26 L8 10 L36 14 L34 8 L44 4 L40 -2 L46 -10 L40 -14 L44 -26 L6 -6 Q10 -12 8 -24 Q8 -36 0 -34 Z', R, { stroke: D, sw: 2.2 }) +
    C(-4, -26, 2, D) + P('M-10 -26 L-16 -28 L-10 -22 Z', D) +
    L('M-40 -14 L-8 -4 M-40 -2 L-8 2 M-34 8 L-8 6 M40 -14 L8 -4 M40 -2 L8 2 M34 8 L8 6 M-8 36 L-2 24 M8 36 L2 24 M0 44 L0 28', D, 1.5) +
    P('M-8 -6 Q0 -2 8 -6 L8 10 Q0 14 -8 10 Z', S, THIN),
  brandenburg: () => P('M-40 -10 L40 -10 L40 -18 L-40 -18 Z M-20 -18 L20 -18 L16 -28 L-16 -28 Z', S, ST) + P('M-42 24 L42 24 L42 30 L-42 30 Z', S, ST) +
    [-32, -20, -8, 8, 20, 32].map((x) => P(`M${x - 3.5} -10 L${x + 3.5} -10 L${x + 3.5} 24 L${x - 3.5} 24 Z`, R, ST)).join('') +
    P('M-12 -28 L-8 -38 L-2 -34 L0 -42 L2 -34 L8 -38 L12 -28 Z', R, ST) + L('M-40 -14 L40 -14', D, 1.2),
  oak: () => {
    const leaf = 'M0 0 Q6 -9 12 -4 Q16 -13 22 -6 Q28 -13 33 -4 Q41 -7 44 0 Q41 7 33 4 Q28 13 22 6 Q16 13 12 4 Q6 9 0 0 Z';
    const acorn = (x, y) => E(x, y + 4, 6, 8, R, ST) + P(`M${x - 7} ${y} Q${x} ${y - 9} ${x + 7} ${y} Z`, S, ST);
    return L('M-14 44 Q-6 10 4 -16', D, 4) + g(-4, 8, P(leaf, R, ST) + L('M2 0 L40 0', D, 1.3), { rotate: -130 }) +
      g(0, -4, P(leaf, R, ST) + L('M2 0 L40 0', D, 1.3), { rotate: -40 }) + L('M-9 24 L10 26', D, 2.5) + acorn(14, 24) + acorn(26, 14);
  },
  // Austria: Bertha von Suttner, Mozart, the Belvedere palace, a primula.
  suttner: () => profile({ hair: 'updo', nose: 'small', dress: 'collar' }),
  mozart: () => profile({ hair: 'wig', dress: 'jabot' }),
  belvedere: () => P('M-46 24 L46 24 L46 -2 L-46 -2 Z', R, ST) + P('M-14 -2 L14 -2 L14 -20 Q0 -34 -14 -20 Z', S, ST) +
    P('M-46 -2 L-34 -14 L-22 -2 Z M46 -2 L34 -14 L22 -2 Z', S, ST) + P('M-50 24 L50 24 L50 30 L-50 30 Z', S, ST) +
    [-40, -32, -24, -16, 16, 24, 32, 40].map((x) => P(`M${x - 2.5} 4 L${x + 2.5} 4 L${x + 2.5} 16 L${x - 2.5} 16 Z`, D)).join('') +
    P('M-6 24 L-6 10 Q0 4 6 10 L6 24 Z', D) + L('M-46 -2 L46 -2', D, 1.5),
  primula: () => L('M0 44 L0 4', D, 3) + P('M0 40 Q-26 36 -34 16 Q-14 18 0 36 Z M0 40 Q26 36 34 16 Q14 18 0 36 Z', R, ST) + L('M0 38 L-28 20 M0 38 L28 20', D, 1) +
    [0, 1, 2, 3, 4].map((k) => g(0, -14, P('M0 0 Q-12 -12 -6 -22 Q0 -18 0 -14 Q0 -18 6 -22 Q12 -12 0 0 Z', R, ST), { rotate: k * 72 })).join('') + C(0, -14, 4, D),
  // Spain: King Juan Carlos I, Cervantes with his ruff, the cathedral of Santiago.
  king: () => profile({ hair: 'combed', dress: 'suit' }),
  cervantes: () => profile({ hair: 'receding', beard: true, dress: 'ruff', lined: true }),
  santiago: () => P('M-30 34 L30 34 L30 0 L-30 0 Z', R, ST) + P('M-34 34 L-20 34 L-20 -24 L-34 -24 Z M20 34 L34 34 L34 -24 L20 -24 Z', R, ST) +
    P('M-34 -24 L-27 -44 L-20 -24 Z M20 -24 L27 -44 L34 -24 Z M-12 0 L0 -18 L12 0 Z', S, ST) + L('M-27 -44 L-27 -50 M27 -44 L27 -50', D, 2) +
    P('M-8 34 L-8 18 Q0 10 8 18 L8 34 Z', D) + [-27, 27].map((x) => P(`M${x - 3} -16 L${x + 3} -16 L${x + 3} -6 L${x - 3} -6 Z M${x - 3} 4 L${x + 3} 4 L${x + 3} 14 L${x - 3} 14 Z`, D)).join(''),
  // Finland: cloudberries, two swans flying, the lion of the arms.
  cloudberry: () => L('M-20 40 Q-10 10 -22 -10 M-20 40 Q10 20 18 -4', D, 2.5) +
    P('M6 30 Q30 40 40 24 Q34 14 24 18 Q26 8 16 8 Q8 14 6 30 Z', R, ST) + L('M8 28 Q24 24 36 24', D, 1) +
    [[-22, -20], [18, -14]].map(([x, y]) => [[0, 0], [-5, 4], [5, 4], [-5, -4], [5, -4], [0, 8], [0, -8]].map(([dx, dy]) => C(x + dx, y + dy, 3.6, R, THIN)).join('')).join('') +
    g(-4, 14, [0, 1, 2, 3, 4].map((k) => g(0, 0, E(0, -7, 4.5, 7, H, THIN), { rotate: k * 72 })).join('') + C(0, 0, 3, D)),
  swans: () => [[-14, 18, 0.72], [8, -8, 0.84]].map(([x, y, k]) => g(x, y, swan(), { scale: k, rotate: -8 })).join(''),
  lion: () => lion(),
  // France: the tree of life in a hexagon between R and F, the Sower, Marianne.
  tree: () => P('M0 -46 L40 -23 L40 23 L0 46 L-40 23 L-40 -23 Z', 'none', { stroke: D, sw: 2.5 }) +
    L('M0 34 L0 0 M0 8 L-12 -4 M0 4 L12 -8 M0 34 L-10 40 M0 34 L10 40', D, 4) +
    [[0, -18, 16], [-16, -10, 12], [16, -12, 12], [-10, -28, 10], [10, -28, 10], [-22, 4, 8], [22, 2, 8]].map(([x, y, r]) => C(x, y, r, R, THIN) + C(x - r * 0.3, y - r * 0.3, r * 0.3, H)).join('') +
    text(-30, 8, 'R', { size: 14, fill: D }) + text(30, 8, 'F', { size: 14, fill: D }),
  semeuse: () => [0, 1, 2, 3, 4, 5, 6].map((k) => L(`M${f1(30 + 14 * Math.cos(Math.PI + k * 0.45))} ${f1(36 - 14 * Math.sin(k * 0.45))} l${f1(-10 * Math.cos(k * 0.45))} ${f1(-10 * Math.sin(k * 0.45))}`, D, 1.5)).join('') +
    C(30, 36, 10, R, ST) + L('M-50 40 L50 40', D, 2) +
    P('M-6 -30 Q4 -34 6 -24 Q6 -16 0 -14 L6 -4 Q20 6 14 16 L22 40 L10 40 L6 20 Q-2 28 -10 40 L-22 40 Q-10 24 -8 10 Q-14 0 -10 -14 Q-14 -22 -6 -30 Z', R, ST) +
    L('M0 -10 Q8 6 10 20 M-6 4 Q-4 18 -14 34', D, 1.2) +
    L('M-6 -8 Q-24 -10 -36 -24', D, 4) + [[-40, -30], [-44, -22], [-36, -34], [-46, -30]].map(([x, y]) => C(x, y, 1.8, D)).join('') +
    P('M-6 -32 Q6 -40 12 -30 Q16 -24 8 -22 Q2 -28 -6 -26 Z', S, ST),
  marianne: () => profile({ hair: 'phrygian', nose: 'small', dress: 'gown' }),
  // Greece: Europa on the bull, the owl of Athens, Kapodistrias, a tanker.
  europa: () => P('M-40 10 Q-44 -6 -30 -10 L-32 -22 L-24 -14 Q-8 -18 20 -12 Q36 -10 40 4 L44 20 L38 20 L34 8 L30 30 L24 30 L22 10 Q0 14 -16 10 L-20 30 L-26 30 L-26 12 Q-34 18 -40 10 Z', R, ST) +
    L('M40 4 Q50 10 46 28', D, 2) + C(-34, -6, 1.8, D) + L('M-22 -4 Q-10 4 4 2 M10 -6 Q20 0 28 -2', D, 1.1) +
    P('M-2 -16 Q-4 -30 2 -38 Q8 -40 10 -34 Q10 -28 6 -24 Q14 -20 18 -14 Z', S, ST) + C(6, -42, 5, S, ST) + L('M8 -28 Q20 -36 26 -46', D, 2.5) +
    L('M-44 40 Q-30 34 -16 40 T12 40 T40 40', D, 2),
  owl: () => P('M-20 36 Q-28 10 -22 -12 Q-24 -26 -14 -34 Q0 -40 14 -34 Q24 -26 22 -12 Q28 10 20 36 Z', R, ST) +
    C(-9, -20, 8, H, ST) + C(9, -20, 8, H, ST) + C(-9, -20, 3.5, D) + C(9, -20, 3.5, D) +
    P('M-3 -12 L3 -12 L0 -4 Z', D) + [[-8, 6], [4, 10], [-4, 18], [8, 22], [-8, 28]].map(([x, y]) => L(`M${x - 4} ${y} q4 4 8 0`, D, 1.4)).join('') +
    L('M24 -40 Q34 -30 34 -12', D, 2) + [[30, -36], [34, -26], [36, -16]].map(([x, y]) => E(x + 4, y, 5, 2.5, R, THIN)).join('') + L('M-30 40 L30 40', D, 3),
  kapodistrias: () => profile({ hair: 'receding', dress: 'cravat', lined: true }),
  tanker: () => P('M-46 8 L46 8 L40 22 L-42 22 Z', S, ST) + P('M22 8 L22 -8 L38 -8 L38 8 Z M28 -8 L28 -18 L34 -18 L34 -8 Z', R, ST) +
    L('M-40 4 L18 4 M-30 4 L-30 -2 M-10 4 L-10 -2 M6 4 L6 -2', D, 2) + L('M-50 30 Q-36 24 -22 30 T6 30 T34 30 T52 30', D, 2) + P('M24 -4 L36 -4 L36 0 L24 0 Z', D),
  // Ireland: the Celtic harp.
  harp: () => P('M-22 40 L-22 -28 Q-22 -40 -12 -38 Q8 -30 24 -42 Q34 -46 32 -34 Q28 -20 -14 40 Z', 'none', { stroke: D, sw: 8 }) +
    P('M-22 40 L-22 -28 Q-22 -40 -12 -38 Q8 -30 24 -42 Q34 -46 32 -34 Q28 -20 -14 40 Z', 'none', { stroke: R, sw: 4 }) +
    [0, 1, 2, 3, 4, 5, 6].map((i) => L(`M${-16 + i * 6} ${f1(-30 + i * 0.6 - (i > 3 ? (i - 3) * 3.5 : 0))} L${-16 + i * 6} ${f1(34 - i * 6)}`, D, 1.5)).join(''),
  // Italy: Dante, the Vitruvian Man, Boccioni's striding figure, the Colosseum.
  dante: () => profile({ hair: 'coif', nose: 'hooked', dress: 'robe', laurel: true }),
  vitruvian: () => C(0, 4, 44, 'none', { stroke: D, sw: 2 }) + P('M-36 -32 L36 -32 L36 40 L-36 40 Z', 'none', { stroke: D, sw: 2 }) +
    L('M0 -15 L0 14', D, 6) + L('M0 -15 L0 14', R, 3) + L('M-36 -8 L36 -8 M-32 -28 L0 -10 L32 -28', D, 3) +
    L('M0 14 L-8 40 M0 14 L8 40 M0 14 L-24 38 M0 14 L24 38', D, 3) + C(0, -22, 7, R, ST),
  boccioni: () => boccioni(),
  colosseum: () => P('M-46 30 L-46 -10 Q0 -22 46 -4 L46 30 Q0 38 -46 30 Z', R, ST) +
    P('M20 -8 L46 -4 L46 -20 L34 -18 L28 -12 Z', R, ST) +
    [-4, 8, 20].map((y) => [-38, -26, -14, -2, 10, 22, 34].map((x) => P(`M${x - 3.5} ${y + 8} L${x - 3.5} ${y + 2} Q${x} ${y - 2} ${x + 3.5} ${y + 2} L${x + 3.5} ${y + 8} Z`, D)).join('')).join('') +
    L('M-46 2 Q0 -8 46 8 M-46 14 Q0 6 46 20', D, 1.4),
  // The sovereigns of Belgium, Luxembourg and the Netherlands.
  albert: () => profile({ hair: 'bald', dress: 'suit', lined: true }),
  crownA: () => g(0, 0, monogram('A'), { scale: 1.4 }),
  henri: () => sovereign('H', { hair: 'wavy', dress: 'suit' }),
  henri20: () => profile({ hair: 'wavy', dress: 'suit' }),
  beatrix: () => profile({ hair: 'bouffant', nose: 'small', dress: 'gown' }),
  // Portugal: the royal seals of 1144, 1142 and 1134.
  seal1144: () => {
    let s = C(0, 0, 44, 'none', { stroke: D, sw: 2 }) + C(0, 0, 16, 'none', { stroke: D, sw: 1.5 });
    const shield = (x, y, k) => P(`M${x - 5 * k} ${y - 6 * k} L${x + 5 * k} ${y - 6 * k} L${x + 5 * k} ${y + 2 * k} Q${x} ${y + 8 * k} ${x - 5 * k} ${y + 2 * k} Z`, R, THIN);
    const castle = (x, y) => P(`M${x - 5} ${y + 5} L${x - 5} ${y - 3} L${x - 3} ${y - 3} L${x - 3} ${y - 6} L${x - 1} ${y - 6} L${x - 1} ${y - 3} L${x + 1} ${y - 3} L${x + 1} ${y - 6} L${x + 3} ${y - 6} L${x + 3} ${y - 3} L${x + 5} ${y - 3} L${x + 5} ${y + 5} Z`, D);
    s += shield(0, 0, 1) + shield(0, -10, 0.8) + shield(0, 10, 0.8) + shield(-10, 0, 0.8) + shield(10, 0, 0.8);
    for (let k = 0; k < 12; k++) {
      const a = (k * Math.PI) / 6, x = 30 * Math.sin(a), y = -30 * Math.cos(a);
      s += k % 2 ? castle(x, y) : shield(x, y, 0.8);
    }
    return s;
  },
  seal1142: () => C(0, 0, 44, 'none', { stroke: D, sw: 2 }) + C(0, 0, 36, 'none', { stroke: D, sw: 1 }) +
    L('M0 -30 L0 30 M-30 0 L30 0', D, 6) + [[0, -30], [0, 30], [-30, 0], [30, 0]].map(([x, y]) => C(x, y, 6, R, ST)).join('') +
    [[-18, -18], [18, -18], [-18, 18], [18, 18]].map(([x, y]) => C(x, y, 5, 'none', { stroke: D, sw: 2 }) + C(x, y, 1.8, D)).join('') + C(0, 0, 8, R, ST),
  seal1134: () => C(0, 0, 44, 'none', { stroke: D, sw: 2 }) + C(0, 0, 28, 'none', { stroke: D, sw: 1.5 }) +
    L('M0 -22 L0 22 M-22 0 L22 0', D, 4) + L('M-14 -14 L14 14 M14 -14 L-14 14', D, 1.5) +
    Array.from({ length: 16 }, (_, k) => C(36 * Math.sin((k * Math.PI) / 8), -36 * Math.cos((k * Math.PI) / 8), 2.2, D)).join(''),
};

// A swan flying to the left, neck stretched out, wings raised.
function swan() {
  return P('M8 -2 Q4 -22 24 -38 Q22 -24 22 -4 Z', S, ST) +
    P('M-4 2 Q4 -6 22 -4 Q34 -2 40 4 Q30 10 14 10 Q0 10 -4 2 Z', R, ST) +
    L('M-2 2 Q-18 -4 -34 -6', D, 5) + L('M-2 2 Q-18 -4 -34 -6', R, 2.4) + P('M-34 -9 Q-40 -8 -44 -5 Q-40 -3 -34 -3 Z', D) +
    P('M10 -2 Q12 -28 44 -42 Q40 -36 40 -32 Q34 -28 34 -22 Q28 -18 28 -12 Q24 -8 24 -2 Z', R, ST) +
    L('M16 -8 Q22 -26 40 -38 M22 -6 Q26 -18 34 -26', D, 1);
}

// The crowned lion of Finland's arms, rampant and facing left: its hind feet
// on a curved sabre, its right foreleg an arm in armour that holds a
// straight sword raised over its head.
function lion() {
  let s = '';
  // The sabre under its feet, hilt on the right.
  s += P('M-44 38 Q0 48 34 36 L34 41 Q0 52 -44 43 Z', R, THIN) + P('M33 32 L38 32 L38 45 L33 45 Z', S, THIN) + L('M38 38 L46 35', D, 3.5);
  // Tail, curling up behind, with its tuft.
  s += L('M14 12 Q34 12 30 -6 Q26 -18 36 -24', D, 5) + L('M14 12 Q34 12 30 -6 Q26 -18 36 -24', R, 2.4) +
    P('M34 -22 Q46 -28 42 -38 Q38 -30 32 -30 Q38 -26 34 -22 Z', S, THIN);
  // The far hind leg, then the body and the near hind leg.
  s += P('M8 8 Q22 16 18 28 L26 38 L14 40 L10 30 Q4 22 0 18 Z', S, ST);
  s += P('M-14 -10 Q-2 -16 8 -6 Q20 6 14 18 Q10 24 2 22 L-2 30 L2 39 L-12 40 L-12 30 Q-14 20 -8 14 Q-20 4 -14 -10 Z', R, ST);
  s += L('M-2 30 L-6 39 M4 22 Q-2 14 2 4 M-6 0 Q0 4 6 2', D, 1.2);
  // The left foreleg, reaching forward with its claws out.
  s += P('M-12 2 Q-24 4 -32 2 L-38 4 L-33 7 L-38 10 L-32 11 L-36 15 Q-26 16 -8 10 Z', R, ST);
  // The mane in locks round the head; the head with open jaws and tongue.
  s += P('M-2 -12 Q6 -24 -4 -32 Q-4 -42 -16 -42 Q-26 -44 -30 -34 Q-38 -28 -32 -18 Q-32 -8 -22 -6 Q-14 2 -8 -6 Q0 -4 -2 -12 Z', S, ST) +
    [[-6, -30], [-8, -18], [-18, -10], [0, -20], [-14, -38], [-26, -14]].map(([x, y]) => L(`M${x} ${y} q4 3 2 8`, D, 1.1)).join('');
  s += P('M-14 -30 Q-24 -32 -30 -28 L-37 -26 L-33 -23 L-37 -19 Q-31 -16 -26 -18 Q-18 -16 -12 -22 Z', R, ST) +
    P('M-35 -23 L-27 -22 L-32 -20 Z', D) + C(-22, -26, 1.6, D) + L('M-20 -30 l4 -1', D, 1.2);
  // The crown.
  s += P('M-26 -31 L-28 -40 L-23 -36 L-20 -42 L-16 -36 L-11 -40 L-12 -30 Z', R, THIN);
  // The armoured arm, raised in front of the head, and the sword held high
  // over it, pointing back.
  s += L('M-12 -6 L-38 -12 L-42 -36', D, 8) + L('M-12 -6 L-38 -12 L-42 -36', R, 4.5) + L('M-22 -11 l1 -4 M-31 -13 l1 -4 M-43 -20 l4 0 M-44 -28 l4 0', D, 1.2);
  s += L('M-48 -38 L-36 -42', D, 3.5) + L('M-42 -42 L28 -54', D, 4.5) + L('M-40 -42.6 L24 -53.4', H, 1.3) + C(-44, -36, 3, D);
  return s;
}

// Boccioni's bronze, striding to the right on its two blocks: no arms, the
// body's forms streaming back behind the calves, thighs and shoulders.
function boccioni() {
  let s = P('M-42 38 L-22 38 L-22 46 L-42 46 Z M14 38 L38 38 L38 46 L14 46 Z', S, ST);
  // The back leg, stretched behind, its calf flaring back.
  s += P('M-6 2 L8 10 L-10 26 L-26 38 L-38 38 L-22 22 Z', R, ST) + P('M-14 22 Q-32 24 -44 12 Q-30 14 -18 14 Z', S, ST);
  // The front leg, bent forward, its calf and thigh streaming back.
  s += P('M0 6 L14 0 L28 14 L34 38 L22 38 L18 22 Z', R, ST) + P('M18 20 Q6 28 0 42 Q12 36 22 30 Z', S, ST) + P('M12 4 Q0 -2 -12 4 Q0 8 8 12 Z', S, THIN);
  // The chest thrown forward and the shoulder's forms behind.
  s += P('M-6 4 Q-12 -12 -2 -26 L12 -30 Q22 -20 16 -6 L12 8 Z', R, ST) + P('M-2 -22 Q-20 -26 -30 -14 Q-18 -16 -6 -12 Z', S, ST) +
    P('M14 -12 Q26 -10 30 2 Q22 -2 14 -2 Z', S, THIN) + L('M2 -24 Q8 -12 4 2', D, 1.2);
  // The head like a helmet, pointing forward.
  s += P('M2 -30 Q-2 -44 10 -48 Q22 -46 26 -38 L18 -36 Q16 -30 8 -28 Z', R, ST) + L('M12 -44 L16 -36 M6 -40 L22 -40', D, 1.1);
  return s;
}
export const MOTIF_NAMES = Object.keys(MOTIFS);

// A motif drawn to fill a circle of radius r at (cx, cy), through the
// engraving filter of the coin's metal.
export function coinMotif(name, cx, cy, r, metal) {
  const draw = MOTIFS[name];
  if (!draw) throw new Error(`no coin motif ${name}`);
  return `<g filter="url(#eng-${metal})" transform="translate(${f1(cx)} ${f1(cy)}) scale(${(r / 50).toFixed(4)})">${draw()}</g>`;
}
