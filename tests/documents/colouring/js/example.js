/**
 * Counts words in a text.
 * @param {string} text
 */
function countWords(text) {
  // split on blanks
  const words = text.trim().split(/\s+/);
  let total = 0;
  for (var i = 0; i < words.length; i++) {
    if (words[i] !== "") total += 1;
  }
  return total / 1.5e3 + 0x1F - .5;
}

class Counter extends Object {
  constructor() { super(); this.count = 0; }
  increment() { return ++this.count; }
}

const greeting = `Привет, ${user.name}! У вас ${count > 1 ? `${count} писем` : "одно письмо"}.`;
const multi = `first line
second line ${value}
third`;
let ratio = a / b / c;
let re = x ? /[/]+/g : null;
var s = 'single \'quoted\'', d = "double";
console.log(typeof s === 'string', undefined, NaN, JSON.stringify({a: [1, 2]}));
/* a block
   comment */ let after = true;
async function load() { await fetch('/api'); }
