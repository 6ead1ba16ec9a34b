// The page's texts in each language beside English, from the desktop's translations
// (i18n/vimbrel_*.ts): the windows' own and the core's messages, as one script that defines
// VimbrelTranslations = { language: { scope: { English: translated } } }; a text that stands
// for two things is keyed "English\u0004disambiguation", as gettext keys it.
//   node translations.mjs OUT.js i18n/vimbrel_de.ts i18n/vimbrel_fr.ts ...
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

// The scopes whose texts the page shows.
const scopes = new Set(['vimbrel::ViewWindow', 'vimbrel::ControlWindow', 'vimbrel::HelpWindow',
  'vimbrel::Run', 'vimbrel::ErrorBox']);
const entities = { quot: '"', apos: "'", lt: '<', gt: '>', amp: '&' };
const unescape = (s) => s.replace(/&(quot|apos|lt|gt|amp|#(\d+)|#x([0-9a-f]+));/gi,
  (_, name, dec, hex) => (dec ? String.fromCodePoint(+dec)
    : hex ? String.fromCodePoint(parseInt(hex, 16)) : entities[name]));

const [out, ...files] = process.argv.slice(2);
const all = {};
for (const file of files) {
  const language = path.basename(file).match(/^vimbrel_(\w+)\.ts$/)?.[1];
  if (!language) throw new Error(`${file}: not named vimbrel_LANGUAGE.ts`);
  const table = (all[language] = {});
  const ts = readFileSync(file, 'utf8');
  for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const scope = unescape(context.match(/<name>([\s\S]*?)<\/name>/)[1]);
    if (!scopes.has(scope)) continue;
    const texts = (table[scope] = {});
    for (const [, attributes, message] of context.matchAll(/<message([^>]*)>([\s\S]*?)<\/message>/g)) {
      if (/numerus="yes"/.test(attributes)) continue; // no plural the page shows
      const source = message.match(/<source>([\s\S]*?)<\/source>/);
      const disambiguation = message.match(/<comment>([\s\S]*?)<\/comment>/);
      const translation = message.match(/<translation(?: type="(\w+)")?>([\s\S]*?)<\/translation>/);
      // An unfinished or empty translation leaves the English text, as Qt does.
      if (!source || !translation || translation[1] === 'unfinished' || !translation[2]) continue;
      const key = unescape(source[1]) + (disambiguation ? `\u0004${unescape(disambiguation[1])}` : '');
      texts[key] = unescape(translation[2]);
    }
  }
}
writeFileSync(out, `'use strict';\n// Made from i18n/vimbrel_*.ts by web/translations.mjs.\n` +
  `const VimbrelTranslations = ${JSON.stringify(all)};\n`);
