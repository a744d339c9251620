<!DOCTYPE html>
<html lang="ru">
<head>
  <meta charset="utf-8">
  <title>Пример страницы &mdash; <?php echo $title; ?></title>
  <!-- Стили страницы; see http://example.com/style-guide -->
  <style type="text/css">
    body { margin: 0; font-family: "Times New Roman", serif; }
    .menu > li:hover { color: #c00000; padding: 2px 4px !important; }
    /* a comment inside the style sheet */
  </style>
  <SCRIPT language="JavaScript">
    // counts the clicks
    var clicks = 0, limit = /^\d+$/;
    function clicked(e) { if (clicks++ > 10) { alert("Хватит!"); } return `n = ${clicks}`; }
  </SCRIPT>
  <script
      src="app.js"></script>
</head>
<body onload="init()">
<?php
  // the visitor's name, escaped
  $name = htmlspecialchars($_GET['name'] ?? 'гость');
  /* a block comment */
  if ($name !== '') {
    echo "Привет, $name!";
  }
?>
  <table border=1 width="100%">
    <tr><td class="cell">Ячейка &amp; <b>жирная</b> &#169;</td></tr>
  </table>
  <a href="https://example.org/страница?x=1&y=2">ссылка</a> и www.example.com/docs
  <input type="text" value="<?= $value ?>" disabled>
  <p>Текст <unknowntag>с неизвестным тегом</unknowntag></p>
  <![CDATA[ raw <data> ]]>
</body>
</html>
