// The page in the student's language: German and Polish from the program's
// translation files (the build turns each into lang-LANG.json), English from
// the source texts themselves. A text is looked up by its context and
// English source, as the desktop's translator does; one without a finished
// translation shows its source.

export const LANGUAGES = [
  { code: 'en', name: 'English' },
  { code: 'de', name: 'Deutsch' },
  { code: 'pl', name: 'Polski' },
];
const STORE_KEY = 'kurvano.language';

let language = 'en';
let texts = {};

export const currentLanguage = () => language;

// The remembered choice, else the first of the browser's languages that the
// page speaks, else English.
export function preferredLanguage(stored, browserLanguages) {
  const known = (code) => LANGUAGES.some((l) => l.code === code);
  if (stored && known(stored)) return stored;
  for (const tag of browserLanguages ?? []) {
    const primary = String(tag).toLowerCase().split('-')[0];
    if (known(primary)) return primary;
  }
  return 'en';
}

export function storedLanguage() {
  try {
    return localStorage.getItem(STORE_KEY);
  } catch {
    return null;
  }
}

export function rememberLanguage(code) {
  try {
    localStorage.setItem(STORE_KEY, code);
  } catch {
    // a page without storage forgets the choice
  }
}

// Loads the language's table; English needs none.
export async function useLanguage(code) {
  if (code === 'en') {
    texts = {};
  } else {
    const response = await fetch(`lang-${code}.json`);
    if (!response.ok) throw new Error(`lang-${code}.json: ${response.status}`);
    texts = (await response.json()).texts ?? {};
  }
  language = code;
  document.documentElement.lang = code;
}

function fill(text, args) {
  return text.replace(/%(\d)/g, (whole, k) => (args[k - 1] !== undefined ? String(args[k - 1]) : whole));
}

export function tr(context, source, ...args) {
  const found = texts[context]?.[source];
  return fill(typeof found === 'string' ? found : source, args);
}

// The plural form of the language for count n, as its translation file
// orders the forms.
function pluralForm(n) {
  if (language === 'pl') {
    if (n === 1) return 0;
    const tens = n % 100;
    return n % 10 >= 2 && n % 10 <= 4 && (tens < 10 || tens >= 20) ? 1 : 2;
  }
  return n === 1 ? 0 : 1;
}

// A text with a count (%n): the English source for one or for more.
export function trn(context, one, more, n, ...args) {
  const source = n === 1 ? one : more;
  const forms = texts[context]?.[source];
  const text = Array.isArray(forms) && forms.length > 0 ? forms[Math.min(pluralForm(n), forms.length - 1)] : source;
  return fill(text.replace(/%n/g, String(n)), args);
}

// A message the engine or the page composed in English from source texts of
// the given contexts ("line 2: 108,200 is within 8 pixels in x of ..."),
// in the current language: each part is matched against the sources, and a
// part that matches none stays as it is.
export function trComposed(contexts, text) {
  if (language === 'en') return text;
  const patterns = [];
  for (const context of contexts) {
    for (const [source, translation] of Object.entries(texts[context] ?? {})) {
      const forms = Array.isArray(translation) ? translation : [translation];
      const places = [];
      const body = source
        .split(/(%\d|%n)/)
        .map((part) => {
          if (/^%(\d|n)$/.test(part)) {
            places.push(part);
            return part === '%n' ? '(\\d+)' : '(.+?)';
          }
          return part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
        })
        .join('');
      patterns.push({ re: new RegExp(`^${body}$`, 's'), places, forms });
    }
  }
  const translate = (part, depth) => {
    for (const { re, places, forms } of patterns) {
      const m = re.exec(part);
      if (!m) continue;
      const args = [];
      let n = 1;
      places.forEach((place, i) => {
        if (place === '%n') n = Number(m[i + 1]);
        else args[Number(place.slice(1)) - 1] = depth < 3 ? translate(m[i + 1], depth + 1) : m[i + 1];
      });
      const form = forms[Math.min(pluralForm(n), forms.length - 1)];
      return fill(form.replace(/%n/g, String(n)), args);
    }
    return part;
  };
  return translate(text, 0);
}

// A caption without its accelerator mark.
export const plainCaption = (text) => text.replace(/&(.)/g, '$1');

// A refusal of the vertex reader or of a link, in the current language.
export const translateRefusal = (text) => trComposed(['kurvano::RefusalReason', 'kurvano::WebPage'], text);
