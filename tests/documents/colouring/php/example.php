<html><body>
<?php
/**
 * A greeting page.
 */
namespace Demo;

use Demo\Model\User;

// the visitor
$user = new User($_GET['id'] ?? 0);
# a shell-style comment
define('LIMIT', 0x10);

function greet(string $name, int $times = 1): string
{
    $out = '';
    for ($i = 0; $i < $times; $i++) {
        $out .= "Привет, $name! {$i}\n";
    }
    return strlen($out) > 0 ? $out : null;
}

$text = <<<EOT
Dear $user->name,
  the total is $total.
EOT;

$raw = <<<'RAW'
No $interpolation here.
RAW;

/* a block
   comment */
$cmd = `ls -l`;
$multi = 'a string
over two lines';
echo greet($user->name, 2), PHP_EOL;
if (isset($user) && $user instanceof User) { echo "yes"; }
?>
<p>Page text after PHP, <?= $user->name ?> again.</p>
</body></html>
