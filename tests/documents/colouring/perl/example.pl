#!/usr/bin/perl
use strict;
use warnings;

# Counts the lines of a file.
my $file = shift @ARGV or die "usage: $0 file\n";
my %count;
my @lines = ();
open(my $fh, '<', $file) or die "cannot open $file: $!";
while (my $line = <$fh>) {
    chomp $line;
    next if $line =~ /^\s*#/;
    $line =~ s{foo}{bar}g;
    $line =~ tr/a-z/A-Z/;
    push @lines, $line;
    $count{$line}++;
}
close $fh;

my @words = qw(one two three);
my $quoted = q{a {nested} quote};
my $pattern = qr/\d+\.\d*/i;
my $ratio = $#lines / 2;
my $total = scalar(@lines) * 1.5 + 0x1F;
print "Всего строк: $total, слов @words\n";

my $text = <<"END";
Hello, $file!
  Lines: $total
END

my $raw = <<'RAW';
No $interpolation here
RAW

my $multi = "a string
over two lines";
printf("%s\n", join(', ', sort keys %count));

=pod

Documentation for the script.

=cut

sub helper { my ($x) = @_; return $x ** 2; }

__END__
Everything after this is data.
