<?php
declare(strict_types=1);

?>
<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>New page</title>
</head>
<body>

</body>
</html>
