// SPDX-License-Identifier: GPL-2.0-or-later
// Geographic facts used by the generator: the fifteen member states, their
// cities, the relief model, and the names written on the maps. Coordinates are
// longitude, latitude in degrees (WGS 84).

// The member states around 2001. `ne` is the country's name in the Natural
// Earth layer, `flag` the flag-icons code, `keep` which of the country's
// polygons belong on a map of Europe (overseas parts and African enclaves are
// left out), `colour` its fill on the political maps (neighbours differ).
export const STATES = {
  France: {
    ne: 'France', flag: 'fr', colour: '#f6b37f',
    keep: (lon, lat) => lon > -6 && lat > 41,
    cities: [['Paris', 2.35, 48.86, true], ['Lyon', 4.84, 45.76], ['Marseille', 5.37, 43.30],
      ['Toulouse', 1.44, 43.60], ['Bordeaux', -0.58, 44.84], ['Lille', 3.06, 50.63],
      ['Nantes', -1.55, 47.22], ['Strasbourg', 7.75, 48.58], ['Ajaccio', 8.74, 41.93]],
  },
  Luxembourg: {
    ne: 'Luxembourg', flag: 'lu', colour: '#c9a6e4',
    cities: [['Luxembourg', 6.13, 49.61, true], ['Esch-sur-Alzette', 5.98, 49.50],
      ['Diekirch', 6.16, 49.87], ['Echternach', 6.42, 49.81], ['Clervaux', 6.03, 50.05],
      ['Wiltz', 5.93, 49.97], ['Remich', 6.37, 49.55]],
  },
  Irlande: {
    ne: 'Ireland', flag: 'ie', colour: '#9ed59b',
    cities: [['Dublin', -6.26, 53.35, true], ['Cork', -8.47, 51.90], ['Limerick', -8.63, 52.66],
      ['Galway', -9.05, 53.27], ['Waterford', -7.11, 52.26], ['Sligo', -8.47, 54.27]],
  },
  'Royaume-Uni': {
    ne: 'United Kingdom', flag: 'gb', colour: '#f4a3b4',
    keep: (lon, lat) => lat > 49.8 && lon > -9,
    cities: [['Londres', -0.13, 51.51, true], ['Birmingham', -1.90, 52.48],
      ['Manchester', -2.24, 53.48], ['Glasgow', -4.25, 55.86], ['Édimbourg', -3.19, 55.95],
      ['Cardiff', -3.18, 51.48], ['Belfast', -5.93, 54.60], ['Newcastle', -1.61, 54.97]],
  },
  'Pays-Bas': {
    ne: 'Netherlands', flag: 'nl', colour: '#f4a3b4',
    keep: (lon, lat) => lat > 50,
    cities: [['Amsterdam', 4.90, 52.37, true], ['Rotterdam', 4.48, 51.92], ['La Haye', 4.30, 52.08],
      ['Utrecht', 5.12, 52.09], ['Groningue', 6.57, 53.22], ['Eindhoven', 5.47, 51.44],
      ['Maastricht', 5.69, 50.85]],
  },
  Danemark: {
    ne: 'Denmark', flag: 'dk', colour: '#f6b37f',
    keep: (lon, lat) => lon > 7 && lat < 58,
    cities: [['Copenhague', 12.57, 55.68, true], ['Aarhus', 10.20, 56.16], ['Odense', 10.39, 55.40],
      ['Aalborg', 9.92, 57.05], ['Esbjerg', 8.45, 55.47], ['Rønne', 14.70, 55.10]],
  },
  Allemagne: {
    ne: 'Germany', flag: 'de', colour: '#a8d98a',
    cities: [['Berlin', 13.40, 52.52, true], ['Hambourg', 9.99, 53.55], ['Munich', 11.58, 48.14],
      ['Cologne', 6.96, 50.94], ['Francfort', 8.68, 50.11], ['Stuttgart', 9.18, 48.78],
      ['Leipzig', 12.37, 51.34], ['Dresde', 13.74, 51.05], ['Brême', 8.80, 53.08],
      ['Hanovre', 9.73, 52.37]],
  },
  Autriche: {
    ne: 'Austria', flag: 'at', colour: '#f4a3b4',
    cities: [['Vienne', 16.37, 48.21, true], ['Graz', 15.44, 47.07], ['Linz', 14.29, 48.31],
      ['Salzbourg', 13.04, 47.81], ['Innsbruck', 11.40, 47.26], ['Klagenfurt', 14.31, 46.62],
      ['Bregenz', 9.75, 47.50]],
  },
  Italie: {
    ne: 'Italy', flag: 'it', colour: '#c9a6e4',
    cities: [['Rome', 12.50, 41.90, true], ['Milan', 9.19, 45.46], ['Naples', 14.27, 40.85],
      ['Turin', 7.69, 45.07], ['Palerme', 13.36, 38.12], ['Florence', 11.26, 43.77],
      ['Venise', 12.33, 45.44], ['Bari', 16.87, 41.12], ['Cagliari', 9.11, 39.22],
      ['Gênes', 8.93, 44.41], ['Reggio de Calabre', 15.65, 38.11]],
  },
  Grèce: {
    ne: 'Greece', flag: 'gr', colour: '#f7dc6f',
    cities: [['Athènes', 23.73, 37.98, true], ['Thessalonique', 22.94, 40.64],
      ['Patras', 21.73, 38.25], ['Héraklion', 25.14, 35.34], ['Larissa', 22.42, 39.64],
      ['Ioannina', 20.85, 39.66], ['Rhodes', 28.22, 36.43], ['Kavala', 24.41, 40.94]],
  },
  Suède: {
    ne: 'Sweden', flag: 'se', colour: '#f7dc6f',
    cities: [['Stockholm', 18.07, 59.33, true], ['Göteborg', 11.97, 57.71], ['Malmö', 13.00, 55.60],
      ['Uppsala', 17.64, 59.86], ['Umeå', 20.26, 63.83], ['Kiruna', 20.23, 67.86],
      ['Sundsvall', 17.31, 62.39], ['Luleå', 22.15, 65.58], ['Östersund', 14.64, 63.18]],
  },
  Finlande: {
    ne: 'Finland', flag: 'fi', colour: '#f4a3b4', extra: ['Åland'],
    cities: [['Helsinki', 24.94, 60.17, true], ['Tampere', 23.76, 61.50], ['Turku', 22.27, 60.45],
      ['Oulu', 25.47, 65.01], ['Rovaniemi', 25.72, 66.50], ['Kuopio', 27.68, 62.89],
      ['Vaasa', 21.62, 63.10], ['Inari', 27.03, 68.91]],
  },
  Espagne: {
    ne: 'Spain', flag: 'es', colour: '#f7dc6f',
    keep: (lon, lat) => lat > 36 && lon > -10,
    cities: [['Madrid', -3.70, 40.42, true], ['Barcelone', 2.17, 41.39], ['Valence', -0.38, 39.47],
      ['Séville', -5.98, 37.39], ['Bilbao', -2.93, 43.26], ['Saragosse', -0.89, 41.65],
      ['Malaga', -4.42, 36.72], ['La Corogne', -8.41, 43.36], ['Valladolid', -4.72, 41.65],
      ['Palma', 2.65, 39.57]],
  },
  Portugal: {
    ne: 'Portugal', flag: 'pt', colour: '#a8d98a',
    keep: (lon) => lon > -10,
    cities: [['Lisbonne', -9.14, 38.72, true], ['Porto', -8.61, 41.15], ['Coimbra', -8.43, 40.21],
      ['Faro', -7.93, 37.02], ['Braga', -8.43, 41.55], ['Évora', -7.91, 38.57],
      ['Guarda', -7.27, 40.54]],
  },
  Belgique: {
    ne: 'Belgium', flag: 'be', colour: '#f7dc6f',
    cities: [['Bruxelles', 4.35, 50.85, true], ['Anvers', 4.40, 51.22], ['Gand', 3.72, 51.05],
      ['Liège', 5.57, 50.63], ['Charleroi', 4.44, 50.41], ['Namur', 4.87, 50.47],
      ['Bruges', 3.22, 51.21], ['Arlon', 5.82, 49.68]],
  },
};

// Hot-spot order of the two maps of Europe.
export const ORDER_PHYSIQUE = ['France', 'Luxembourg', 'Irlande', 'Royaume-Uni', 'Pays-Bas',
  'Danemark', 'Allemagne', 'Autriche', 'Italie', 'Grèce', 'Suède', 'Finlande', 'Espagne',
  'Portugal', 'Belgique'];
export const ORDER_POLITIQUE = ['France', 'Suède', 'Finlande', 'Danemark', 'Royaume-Uni',
  'Pays-Bas', 'Belgique', 'Luxembourg', 'Allemagne', 'Autriche', 'Italie', 'Grèce', 'Espagne',
  'Portugal', 'Irlande'];

// Relief model. No digital elevation model is available offline here, so the
// heights are built from the main ranges and uplands: each ridge is a line of
// points with a crest height (metres) and a half-width (km); a height falls off
// with the distance to the ridge. `flat` marks plateaus, whose tops are broad.
export const RELIEF = [
  // Iberia
  { h: 2700, w: 38, pts: [[-1.8, 43.05], [-0.5, 42.85], [0.6, 42.65], [1.6, 42.5], [2.6, 42.45], [3.1, 42.45]], name: 'Pyrénées' },
  { h: 1900, w: 35, pts: [[-7.3, 42.8], [-6.0, 43.0], [-4.8, 43.1], [-3.5, 43.1], [-2.5, 43.0]], name: 'Monts Cantabriques' },
  { h: 1800, w: 30, pts: [[-7.7, 40.3], [-6.5, 40.3], [-5.3, 40.3], [-4.2, 40.7], [-3.3, 41.1]], name: 'Cordillère centrale' },
  { h: 1700, w: 40, pts: [[-2.9, 42.0], [-2.0, 41.5], [-1.3, 40.8], [-0.8, 40.2]], name: 'Monts Ibériques' },
  { h: 2600, w: 35, pts: [[-5.3, 36.8], [-4.2, 37.0], [-3.2, 37.05], [-2.2, 37.5], [-1.0, 38.2], [0.0, 38.7]], name: 'Sierra Nevada' },
  { h: 1100, w: 30, pts: [[-6.5, 38.3], [-5.0, 38.3], [-3.5, 38.4]], name: 'Sierra Morena' },
  { h: 750, w: 230, flat: true, pts: [[-4.2, 40.6], [-3.2, 39.5]] },
  { h: 700, w: 70, pts: [[-8.4, 42.2], [-7.5, 42.4]] },
  { h: 1000, w: 45, pts: [[-8.3, 41.8], [-7.6, 41.5], [-6.8, 41.9]] },
  { h: 650, w: 60, pts: [[-8.0, 40.9], [-7.2, 41.1]] },
  { h: 550, w: 60, pts: [[-8.2, 39.6], [-7.6, 39.3]] },
  // France and its neighbours
  { h: 3300, w: 52, pts: [[6.9, 44.1], [6.7, 44.8], [6.9, 45.6], [7.8, 45.95], [8.8, 46.4], [10.0, 46.5], [11.4, 46.95], [12.8, 47.1], [14.0, 47.25], [15.3, 47.4], [16.0, 47.6]], name: 'Alpes' },
  { h: 1700, w: 30, pts: [[5.7, 44.1], [6.5, 43.95], [7.5, 44.15], [8.2, 44.3]] },
  { h: 1000, w: 110, flat: true, pts: [[2.4, 45.6], [3.2, 44.9]], name: 'Massif central' },
  { h: 1400, w: 20, pts: [[2.8, 45.5], [2.9, 45.0]] },
  { h: 1300, w: 28, pts: [[5.6, 46.25], [6.3, 46.7], [7.1, 47.2], [7.8, 47.5]], name: 'Jura' },
  { h: 1100, w: 22, pts: [[6.9, 47.8], [7.15, 48.3], [7.4, 48.85]], name: 'Vosges' },
  { h: 1150, w: 24, pts: [[8.0, 47.7], [8.25, 48.2], [8.4, 48.75]] },
  { h: 420, w: 55, pts: [[-4.3, 48.35], [-2.8, 48.2], [-1.6, 48.5]] },
  { h: 580, w: 50, pts: [[4.9, 49.8], [5.8, 50.2], [6.4, 50.3]], name: 'Ardennes' },
  { h: 340, w: 80, flat: true, pts: [[5.9, 49.45], [6.4, 49.0]] },
  { h: 1900, w: 22, pts: [[9.0, 42.75], [9.1, 42.2], [9.2, 41.7]] },
  // Italy
  { h: 1900, w: 42, pts: [[8.5, 44.4], [9.8, 44.3], [11.0, 44.0], [12.3, 43.5], [13.2, 42.6], [13.9, 42.0], [14.8, 41.3], [15.6, 40.5], [16.1, 39.5], [16.2, 38.8], [16.0, 38.2]], name: 'Apennins' },
  { h: 2900, w: 22, pts: [[13.6, 42.45], [14.1, 42.1]] },
  { h: 2200, w: 24, pts: [[14.9, 37.7], [15.05, 37.8]] },
  { h: 1000, w: 35, pts: [[13.0, 37.8], [14.2, 37.85], [14.8, 37.95]] },
  { h: 1200, w: 40, pts: [[9.1, 40.6], [9.3, 40.0], [9.3, 39.4]] },
  // Central Europe
  { h: 750, w: 45, pts: [[6.6, 50.4], [7.8, 50.5], [8.8, 50.6], [10.0, 50.6], [11.0, 50.5], [12.3, 50.45], [13.4, 50.6], [15.0, 50.75], [16.5, 50.4]] },
  { h: 1000, w: 18, pts: [[10.5, 51.75], [10.7, 51.8]] },
  { h: 1200, w: 32, pts: [[12.2, 49.7], [13.2, 49.1], [14.0, 48.7]] },
  { h: 520, w: 90, flat: true, pts: [[10.5, 48.3], [12.5, 48.2]] },
  { h: 560, w: 80, flat: true, pts: [[9.0, 48.6], [10.0, 49.2]] },
  { h: 550, w: 110, flat: true, pts: [[14.3, 49.7], [15.5, 49.5]] },
  { h: 2000, w: 55, pts: [[17.6, 48.7], [19.3, 49.2], [21.2, 49.35], [22.8, 48.9], [24.2, 48.1], [25.3, 47.4], [25.8, 46.5], [26.1, 45.7], [25.2, 45.45], [24.0, 45.45], [22.8, 45.3], [22.2, 44.8]], name: 'Carpates' },
  { h: 2500, w: 25, pts: [[19.6, 49.2], [20.3, 49.2]] },
  { h: 1300, w: 40, pts: [[22.6, 46.8], [22.9, 46.3]] },
  // Balkans and Greece
  { h: 1900, w: 55, pts: [[14.4, 45.8], [15.3, 44.9], [16.6, 44.0], [18.0, 43.4], [19.2, 42.8], [20.2, 42.4], [20.6, 41.5]], name: 'Alpes dinariques' },
  { h: 2100, w: 40, pts: [[20.8, 40.6], [21.2, 39.8], [21.7, 39.1], [22.1, 38.5], [22.4, 38.1]], name: 'Pinde' },
  { h: 2300, w: 28, pts: [[22.2, 40.0], [22.45, 40.15]] },
  { h: 1800, w: 28, pts: [[21.9, 37.9], [22.3, 37.4], [22.5, 36.8]] },
  { h: 2100, w: 20, pts: [[23.6, 35.35], [24.8, 35.23], [25.5, 35.12], [26.1, 35.1]] },
  { h: 1900, w: 35, pts: [[22.3, 41.3], [23.4, 41.6], [24.5, 41.6], [25.5, 41.4]], name: 'Rhodopes' },
  { h: 2000, w: 32, pts: [[22.4, 43.5], [23.5, 43.0], [24.8, 42.75], [26.3, 42.75], [27.4, 42.7]], name: 'Balkans' },
  { h: 2500, w: 30, pts: [[23.0, 42.2], [23.6, 42.1]] },
  { h: 800, w: 80, flat: true, pts: [[21.0, 44.0], [21.5, 43.0]] },
  // British Isles
  { h: 1050, w: 42, pts: [[-5.8, 56.5], [-4.6, 56.9], [-3.5, 57.0], [-4.2, 57.5], [-5.0, 58.1]], name: 'Highlands' },
  { h: 650, w: 30, pts: [[-4.6, 55.2], [-3.2, 55.45], [-2.3, 55.4]] },
  { h: 650, w: 25, pts: [[-2.0, 53.1], [-2.2, 53.9], [-2.4, 54.8]], name: 'Pennines' },
  { h: 900, w: 18, pts: [[-3.2, 54.45], [-3.0, 54.5]] },
  { h: 850, w: 38, pts: [[-3.9, 53.0], [-3.7, 52.3], [-3.5, 51.9]] },
  { h: 500, w: 25, pts: [[-4.0, 50.6], [-3.8, 50.65]] },
  { h: 850, w: 20, pts: [[-9.9, 51.95], [-9.4, 52.0]] },
  { h: 750, w: 20, pts: [[-6.45, 53.2], [-6.35, 52.85]] },
  { h: 650, w: 28, pts: [[-6.2, 54.15], [-6.9, 54.75]] },
  { h: 700, w: 25, pts: [[-8.3, 54.85], [-7.8, 55.05]] },
  { h: 750, w: 18, pts: [[-9.9, 53.5], [-9.5, 53.65]] },
  { h: 900, w: 18, pts: [[-8.4, 52.35], [-8.0, 52.37]] },
  { h: 850, w: 14, pts: [[-6.1, 54.15], [-5.9, 54.2]] },
  { h: 650, w: 22, pts: [[-7.3, 54.8], [-6.8, 54.8]] },
  // Scandinavia
  { h: 1600, w: 70, pts: [[6.8, 59.2], [7.6, 60.2], [8.3, 61.2], [9.5, 62.3], [11.5, 63.3], [13.2, 64.6], [15.0, 66.0], [16.8, 67.3], [18.5, 68.3], [20.5, 69.2], [22.5, 69.8]], name: 'Alpes scandinaves' },
  { h: 2300, w: 35, pts: [[7.8, 61.4], [8.8, 61.7]] },
  { h: 1200, w: 110, flat: true, pts: [[7.3, 60.3], [8.8, 60.9]] },
  { h: 350, w: 70, flat: true, pts: [[14.3, 57.6], [14.8, 57.2]] },
  { h: 500, w: 70, pts: [[24.5, 68.4], [27.0, 68.3], [29.0, 67.8]] },
  { h: 300, w: 90, flat: true, pts: [[27.5, 63.0], [29.0, 64.0]] },
  { h: 1300, w: 120, flat: true, pts: [[-19.0, 64.8], [-17.0, 65.0]] },
  // East and south-east
  { h: 3500, w: 55, pts: [[38.0, 44.2], [40.5, 43.4], [43.0, 42.8], [45.5, 42.0], [48.5, 41.2]], name: 'Caucase' },
  { h: 1000, w: 60, pts: [[58.5, 51.5], [59.0, 55.0], [59.2, 58.5], [59.5, 62.0], [60.5, 65.0]], name: 'Oural' },
  { h: 1100, w: 380, flat: true, pts: [[32.0, 39.0], [36.0, 39.0]] },
  { h: 2400, w: 55, pts: [[28.5, 37.0], [31.0, 36.8], [33.5, 36.6], [35.5, 37.5], [37.5, 38.2], [40.0, 38.8]] },
  { h: 2200, w: 45, pts: [[31.0, 41.0], [34.0, 41.3], [37.0, 40.8], [40.0, 40.6], [42.0, 41.0]] },
  { h: 1500, w: 40, pts: [[28.0, 40.0], [29.5, 40.0]] },
  { h: 1800, w: 75, pts: [[-8.0, 31.2], [-5.5, 32.3], [-3.0, 33.5], [0.0, 34.8], [3.0, 35.8], [6.0, 36.0], [8.5, 36.0]] },
  { h: 1500, w: 25, pts: [[33.0, 34.9], [32.9, 34.95]] },
  { h: 300, w: 150, flat: true, pts: [[33.0, 57.0], [34.0, 56.5]] },
  { h: 250, w: 120, flat: true, pts: [[38.0, 52.0], [40.0, 51.0]] },
  { h: 350, w: 120, flat: true, pts: [[27.0, 49.2], [29.0, 49.0]] },
];

// Names of mountain ranges on the map of Europe: [text, lon, lat, angle].
export const RANGE_LABELS_EUROPE = [
  ['Alpes', 10.6, 46.35, -8], ['Pyrénées', 0.9, 42.35, -4], ['Apennins', 13.3, 42.4, 45],
  ['Carpates', 24.6, 48.8, -35], ['Alpes scandinaves', 12.8, 64.6, -52],
  ['Massif central', 2.9, 45.35, 0],
];

// Names of seas: [text, lon, lat, angle, size]. Each map writes those that fall in its frame.
export const SEAS = [
  ['Océan', -12.2, 46.6, 0, 10, 'europe'], ['Atlantique', -11.8, 45.7, 0, 10, 'europe'],
  ['Mer du Nord', 3.2, 56.0, 0, 9], ['Mer', 19.6, 57.3, -60, 9, 'europe'], ['Baltique', 20.6, 57.0, -60, 9, 'europe'],
  ['Manche', -3.6, 49.75, -14, 8],
  ['Mer Méditerranée', 7.2, 38.3, 0, 9], ['Mer Tyrrhénienne', 12.0, 39.8, 0, 8],
  ['Mer Adriatique', 15.4, 43.05, 40, 7.5], ['Mer Ionienne', 18.6, 37.6, 0, 8],
  ['Mer Égée', 25.0, 38.9, -70, 8], ['Mer Noire', 34.0, 43.3, 0, 9],
  ['Mer de Norvège', 3.0, 65.5, 0, 9], ['Golfe de Gascogne', -4.8, 45.0, 0, 8],
  ['Golfe de Botnie', 20.8, 62.6, -65, 8], ['Mer d\'Irlande', -4.9, 53.9, -75, 7],
  // Closer to the coasts, for the single-state maps only.
  ['Mer Méditerranée', 4.6, 42.5, 0, 9, 'local'], ['Mer du Nord', 3.4, 52.9, 0, 9, 'local'],
  ['Mer Baltique', 15.8, 55.4, 0, 9, 'local'], ['Océan Atlantique', -11.3, 39.3, -80, 9, 'local'],
  ['Océan Atlantique', -11.6, 53.0, -80, 9, 'local'], ['Mer Ligure', 8.9, 43.75, 0, 8, 'local'],
  ['Mer de Crète', 25.0, 35.85, 0, 8, 'local'], ['Mer Baltique', 21.0, 59.0, 0, 9, 'local'],
  ['Golfe de Finlande', 26.0, 59.85, 0, 8, 'local'], ['Kattegat', 11.4, 56.7, -60, 8, 'local'],
  ['Skagerrak', 9.0, 57.95, 0, 8, 'local'], ['Mer du Nord', 6.5, 56.3, 0, 9, 'local'],
  ['Mer des Wadden', 5.4, 53.3, 0, 7, 'local'], ['Lac de Constance', 9.4, 47.6, 0, 7, 'local'],
];

// River names: [text, lon, lat, angle]; written on the maps where the river runs in frame.
export const RIVER_LABELS = [
  ['Loire', 0.4, 47.45, 0], ['Seine', 2.9, 48.55, 20], ['Rhône', 4.55, 44.6, 80],
  ['Garonne', 0.3, 44.35, 35], ['Rhin', 7.15, 50.55, 55], ['Danube', 17.6, 47.95, 0],
  ['Elbe', 11.2, 52.7, 38], ['Pô', 10.9, 45.2, 0], ['Tage', -6.0, 39.55, 0],
  ['Èbre', -0.9, 41.8, -30], ['Douro', -5.8, 41.45, 0], ['Guadalquivir', -4.6, 37.75, -18],
  ['Tamise', -1.2, 51.65, 0], ['Meuse', 5.25, 49.7, 70], ['Oder', 14.9, 52.9, 70],
  ['Shannon', -8.7, 53.3, 70], ['Tibre', 12.05, 42.65, 65], ['Guadiana', -7.25, 38.4, 80],
  ['Inn', 12.3, 47.95, -25], ['Moselle', 6.5, 49.75, -45], ['Dordogne', 0.7, 45.0, -10],
  ['Escaut', 3.4, 50.75, -55], ['Weser', 8.85, 52.6, 75], ['Mur', 15.7, 46.85, -20],
  ['Drave', 14.0, 46.6, 0], ['Axios', 22.45, 40.9, 70], ['Glomma', 11.4, 60.9, 60],
  ['Dal', 16.1, 60.75, -10], ['Kemijoki', 26.3, 66.75, -40], ['Tornio', 23.5, 67.2, -70],
  ['Rhin', 5.55, 51.97, 0], ['Meuse', 5.83, 51.3, -75], ['Tage', -8.3, 39.35, -30], ['Douro', -7.9, 41.2, 0],
  ['Alzette', 6.075, 49.70, -80], ['Sûre', 5.99, 49.895, -20], ['Moselle', 6.35, 49.58, -70],
];

// Rivers too small for the river layer at the scale of Luxembourg's map,
// traced through the towns on their banks.
export const EXTRA_RIVERS = [
  [[5.98, 49.47], [5.98, 49.50], [6.05, 49.53], [6.16, 49.57], [6.13, 49.61], [6.13, 49.66], [6.10, 49.75], [6.10, 49.85]],
  [[5.74, 49.83], [5.80, 49.88], [5.85, 49.91], [5.93, 49.91], [6.02, 49.87], [6.10, 49.85], [6.16, 49.87], [6.22, 49.86], [6.29, 49.87], [6.36, 49.83], [6.42, 49.81], [6.47, 49.76], [6.50, 49.71]],
];
