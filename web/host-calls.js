// The core's calls of the page's functions (Module.page, WebHost.cpp), checked: a function
// the page lacks, or one that throws, becomes an error the core raises, which the handler's
// guard shows in the error box, instead of an exception no one catches.
var pageFault = null;
function callPage(name, args) {
  const page = Module['page'];
  const f = page && page[name];
  if (typeof f !== 'function') {
    pageFault = pageFault || `The page has no function "${name}"`;
    return undefined;
  }
  try {
    return f.apply(page, args);
  } catch (e) {
    pageFault = pageFault || `The page's ${name} failed: ${(e && e.message) || e}`;
    return undefined;
  }
}
/// A text in memory the caller frees, or 0 for none.
function newText(text) {
  if (text === null || text === undefined) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const p = _malloc(size);
  stringToUTF8(text, p, size);
  return p;
}
