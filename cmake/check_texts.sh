#!/usr/bin/env bash
# Fails when a numbered text a program shows is missing from its file, where it would show "???":
# - every file of resources/texts has each number in both languages (Spanish 10000 + n, Basque
#   20000 + n), no number outside those blocks and none twice;
# - every number the code names for a text is in its file: a number, or a constant of the source
#   file or its header (kTitulo = 40), also either branch of "a ? n : m", given to the lookup
#   itself, Carga_Texto(n) (the program's file: a program's own folder its file, apps/shared every
#   programme program's), Texto_Numero(n) (the same file, n with its language block) or
#   Texto_Comun(n, letter) (COMUN.txt), or to a function of the same module that gives that
#   argument on to the lookup (Aviso(titulo, texto), Texto(n)); and where the lookup is given
#   - an enum turned into its number, int(x) or static_cast<int>(x), x a value of the enum or a
#     variable of its type: every value of the enum, as its declaration gives them (its values are
#     text numbers: AccionUsuario::Aviso);
#   - an element of a table of numbers, t[i]: every number of the table's braces, where it is
#     declared in the scope of the lookup (int t[3] = {9009, 9005, 9010}), and every number put
#     into one of its elements (t[1] = 917);
#   - the variable of a loop over such a table or over braces (for (int n : {4, 5})): each of them;
#   - a member of the records of a table declared so, t[i].texto or r.texto in a loop over t
#     (for (const Boton &r : t)): that member of each of its rows, the member's place read from
#     the record's struct.
# A number the code works out otherwise as it runs (a sum, a table made by a function) is not read
# here: the test programs fail on any lookup of a missing text (platform/testsupport/TextoAusente.h).
set -u
cd "$(dirname "$0")/.."

exec perl - <<'PERL'
use strict;
use warnings;

my %programa = ("apps/umbrella" => ["QX04"], "apps/training" => ["KW04"], "apps/employment" => ["ZJ04"],
                "apps/equipment" => ["XK04"], "apps/infrastructure" => ["JZ04"], "apps/centres" => ["WQ04"]);
# The frame of the five programme programs.
$programa{"apps/shared"} = [map { @{$programa{$_}} } grep { $_ ne "apps/umbrella" } keys %programa];
my @fallos;

# The texts of every file, checked as read.
my %textos;
for my $ruta (sort glob("resources/texts/*.txt")) {
    my ($fichero) = $ruta =~ m{([^/]+)\.txt$};
    open(my $f, "<", $ruta) or die "$ruta: $!";
    my %visto;
    while (my $linea = <$f>) {
        next if $linea =~ /^\s*$/;
        my ($n) = $linea =~ /^(\d+)\t/;
        if (!defined $n) { push @fallos, "$ruta:$.: a line that is no \"number<TAB>text\""; next; }
        if ($n < 10001 || ($n > 19999 && $n < 20001) || $n > 29999) {
            push @fallos, "$ruta:$.: $n is in neither the Spanish (10001-19999) nor the Basque block (20001-29999)";
            next;
        }
        push @fallos, "$ruta:$.: $n again (first at line $visto{$n})" if $visto{$n};
        $visto{$n} //= $.;
    }
    close $f;
    for my $n (sort { $a <=> $b } keys %visto) {
        my $otro = $n < 20000 ? $n + 10000 : $n - 10000;
        push @fallos, sprintf("%s:%d: %d has no %s text %d", $ruta, $visto{$n}, $n,
                              $n < 20000 ? "Basque" : "Spanish", $otro) unless $visto{$otro};
    }
    $textos{$fichero} = \%visto;
}

sub leer {
    my ($ruta) = @_;
    open(my $f, "<", $ruta) or die "$ruta: $!";
    local $/;
    return <$f>;
}

# The source without its comments, its lines where they were; string literals kept.
sub sin_comentarios {
    my ($s) = @_;
    $s =~ s{("(?:\\.|[^"\\])*")|//[^\n]*|/\*.*?\*/}{ defined $1 ? $1 : "\n" x ($& =~ tr/\n//) }gse;
    return $s;
}

# The arguments of a call, from just after its "(" to its ")".
sub argumentos {
    my ($s, $i) = @_;
    my ($nivel, @args, $actual) = (0);
    $actual = "";
    for (my $j = $i; $j < length $s; ++$j) {
        my $c = substr($s, $j, 1);
        if ($c =~ /[(\[{]/) { ++$nivel; }
        elsif ($c =~ /[)\]}]/) { last if $nivel == 0; --$nivel; }
        elsif ($c eq "," && $nivel == 0) { push @args, $actual; $actual = ""; next; }
        $actual .= $c;
    }
    push @args, $actual if $actual =~ /\S/ || @args;
    return @args;
}

# What an argument can be: itself, or each branch of "a ? b : c".
sub ramas {
    my ($arg) = @_;
    $arg =~ s/^\s+|\s+$//g;
    $arg = $1 while $arg =~ /^\((.*)\)$/s && $1 !~ /[()]/;
    return ($arg) unless $arg =~ /^[^?]*\?(.*)$/s;
    my $resto = $1;
    # The ":" that closes this "?" (not one of "::", nor one of a nested "?").
    my ($nivel, $k) = (0, 0);
    for (; $k < length $resto; ++$k) {
        my $c = substr($resto, $k, 1);
        if ($c eq ":" && substr($resto, $k + 1, 1) eq ":") { ++$k; next; }
        ++$nivel if $c eq "?";
        if ($c eq ":") { last if $nivel == 0; --$nivel; }
    }
    return ($arg) if $k >= length $resto;
    return (ramas(substr($resto, 0, $k)), ramas(substr($resto, $k + 1)));
}

# The module a source belongs to (platform/db, apps/training ...).
sub modulo { my ($f) = @_; return $f =~ m{^((?:apps|platform|libs|controls)/[^/]+)/} ? $1 : ""; }

my @fuentes = grep { !m{/(tests|bench|gallery)/} }
              split /\n/, `find apps platform libs controls \\( -name "*.cpp" -o -name "*.h" \\) | sort`;
my (%codigo, %constantes);
for my $fuente (@fuentes) {
    $codigo{$fuente} = sin_comentarios(leer($fuente));
}
for my $fuente (@fuentes) {
    # Constants of the file and of its header: "kTitulo = 40", "kTitulo{40}".
    my %k;
    (my $cabecera = $fuente) =~ s/\.cpp$/.h/;
    for my $texto ($codigo{$fuente}, ($cabecera ne $fuente && $codigo{$cabecera}) ? $codigo{$cabecera} : "") {
        $k{$1} = $2 while $texto =~ /\b(k\w+)\s*(?:=\s*|\{\s*)(\d+)\s*[;,}]/g;
    }
    $constantes{$fuente} = \%k;
}

# The sources each source sees: itself and what it includes, at any depth.
my %incluye;
for my $fuente (@fuentes) {
    $incluye{$fuente} = [grep { exists $codigo{$_} } $codigo{$fuente} =~ /^\s*#include\s+"([^"]+)"/mg];
}
my %ve;
for my $fuente (@fuentes) {
    my %visto = ($fuente => 1);
    my @pendientes = ($fuente);
    while (my $f = shift @pendientes) {
        for my $g (@{$incluye{$f}}) { push @pendientes, $g unless $visto{$g}++; }
    }
    $ve{$fuente} = \%visto;
}

# The functions that look a text up: name => list of [the source that defines it, fewest and most
# arguments, {argument => "programa" (the program's file), "numero" (the same, by the full
# number) or "COMUN"}].
my %lookups = ("Carga_Texto" => [["", 1, 1, {0 => "programa"}]], "Texto_Comun" => [["", 2, 2, {0 => "COMUN"}]],
               "Texto_Numero" => [["", 1, 1, {0 => "numero"}]]);
sub es_lookup {
    my ($fuente, $nombre, $n, $salvo) = @_;
    my %r;
    for my $l (@{$lookups{$nombre} // []}) {
        my ($donde, $min, $max, $args) = @$l;
        next if $n < $min || $n > $max || (defined $salvo && $donde eq $salvo);
        # Seen from the source: defined there, or in a header it includes or beside one (X.cpp of X.h).
        (my $cabecera = $donde) =~ s/\.cpp$/.h/;
        next unless $donde eq "" || $ve{$fuente}{$donde} || $ve{$fuente}{$cabecera};
        %r = (%r, %$args);
    }
    return %r ? \%r : undef;
}

# Each call in `s`: (name, position after its "(", its arguments).
sub llamadas {
    my ($s) = @_;
    my @r;
    while ($s =~ /\b([A-Za-z_]\w*)\s*\(/g) {
        my ($nombre, $desde) = ($1, pos $s);
        push @r, [$nombre, $desde, [argumentos($s, $desde)]];
        pos($s) = $desde;
    }
    return @r;
}

# A function that gives one of its whole-number parameters on to a lookup is a lookup of that
# argument where it is seen: found again and again until no new one turns up.
my %clave = map { $_ => 1 } qw(if for while switch return catch sizeof);
my %hallado;
my $nuevos = 1;
while ($nuevos) {
    $nuevos = 0;
    for my $fuente (@fuentes) {
        my $s = $codigo{$fuente};
        while ($s =~ /\b([A-Za-z_]\w*)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?\{/g) {
            my ($nombre, $parametros, $inicio) = ($1, $2, pos $s);
            next if $clave{$nombre};
            my @partes = $parametros =~ /\S/ ? split(/,/, $parametros) : ();
            my @p = map { /^\s*(?:const\s+)?int\s+(\w+)\s*(?:=.*)?$/ ? $1 : undef } @partes;
            next unless grep { defined } @p;
            my $min = grep { !/=/ } @partes;
            # The body, to its closing brace.
            my ($nivel, $fin) = (1, $inicio);
            for (; $fin < length $s && $nivel > 0; ++$fin) {
                my $c = substr($s, $fin, 1);
                ++$nivel if $c eq "{";
                --$nivel if $c eq "}";
            }
            for my $llamada (llamadas(substr($s, $inicio, $fin - $inicio))) {
                my ($otro, undef, $args) = @$llamada;
                # A call of the same name in its own body is another function of that name (an
                # overload, one of another class), not this one.
                my $l = es_lookup($fuente, $otro, scalar @$args, $otro eq $nombre ? $fuente : undef) or next;
                for my $i (keys %$l) {
                    for my $rama (ramas($args->[$i] // "")) {
                        for my $j (grep { defined $p[$_] && $p[$_] eq $rama } 0 .. $#p) {
                            next if $hallado{"$fuente $nombre/$min/" . @p . " $j"}++;
                            push @{$lookups{$nombre}}, [$fuente, $min, scalar @p, {$j => $l->{$i}}];
                            $nuevos = 1;
                        }
                    }
                }
            }
        }
    }
}

# The enums of the sources: name => list of [the source that declares it, [[value, number] ...]].
my %enums;
for my $fuente (@fuentes) {
    my $s = $codigo{$fuente};
    while ($s =~ /\benum\s+(?:class\s+|struct\s+)?(\w+)\s*(?::\s*[\w:]+\s*)?\{([^{}]*)\}/g) {
        my ($nombre, $cuerpo) = ($1, $2);
        my ($siguiente, @valores) = (0);
        for my $parte (split /,/, $cuerpo) {
            next unless $parte =~ /^\s*(\w+)\s*(?:=\s*(\w+)\s*)?$/;
            my ($valor, $dado) = ($1, $2);
            my $n = !defined $dado ? $siguiente : $dado =~ /^\d+$/ ? $dado : $constantes{$fuente}{$dado};
            last unless defined $n; # a value worked out otherwise: the rest is not known
            push @valores, [$valor, $n];
            $siguiente = $n + 1;
        }
        push @{$enums{$nombre}}, [$fuente, \@valores];
    }
}

# The enum `tipo` (its name, perhaps qualified) as a source sees it: declared in itself or in what
# it includes, else anywhere when its name is declared once.
sub enum_de {
    my ($fuente, $tipo) = @_;
    (my $nombre = $tipo) =~ s/^.*:://;
    my @todos = @{$enums{$nombre} // []};
    my @vistos = grep { $ve{$fuente}{$_->[0]} } @todos;
    return @vistos ? $vistos[0][1] : @todos == 1 ? $todos[0][1] : undef;
}

# The text from `desde` (after an opening brace or parenthesis) to the one that closes it.
sub hasta_cierre {
    my ($s, $desde) = @_;
    my $nivel = 0;
    for (my $j = $desde; $j < length $s; ++$j) {
        my $c = substr($s, $j, 1);
        if ($c =~ /[(\[{]/) { ++$nivel; }
        elsif ($c =~ /[)\]}]/) { return substr($s, $desde, $j - $desde) if $nivel == 0; --$nivel; }
    }
    return substr($s, $desde);
}

# The places of the braces that close a namespace in a source's code, and that code with its
# string literals blanked.
my (%fin_namespace, %sin_literales);
sub braces_de {
    my ($s) = @_;
    return if exists $sin_literales{$s};
    (my $t = $s) =~ s{"(?:\\.|[^"\\])*"}{" " x length($&)}ge;
    $t =~ s{'(?:\\.|[^'\\])'}{" " x length($&)}ge;
    my (%fin, @abiertas);
    while ($t =~ /[{}]/g) {
        my $en = pos($t) - 1;
        if ($& eq "{") {
            push @abiertas, substr($t, 0, $en) =~ /\bnamespace(?:\s+[\w:]+)?\s*$/ ? 1 : 0;
        } elsif (@abiertas) {
            $fin{$en} = 1 if pop @abiertas;
        }
    }
    ($fin_namespace{$s}, $sin_literales{$s}) = (\%fin, $t);
}

# Whether what is declared at `desde` is still in scope at `hasta`: no block it stands in closes
# between them (a namespace is no such block).
sub en_alcance {
    my ($s, $desde, $hasta) = @_;
    braces_de($s);
    my ($fin, $t) = ($fin_namespace{$s}, $sin_literales{$s});
    my $nivel = 0;
    for my $j ($desde .. $hasta - 1) {
        my $c = substr($t, $j, 1);
        ++$nivel if $c eq "{";
        next unless $c eq "}";
        if ($nivel == 0 && $fin->{$j}) { next; }
        return 0 if --$nivel < 0;
    }
    return 1;
}

# The numbers a list of items between braces gives: each item's branches that are a number or a
# constant of the source ([number, how it reads]).
sub numeros_de {
    my ($fuente, $lista, $como) = @_;
    my @r;
    for my $item (argumentos($lista, 0)) {
        for my $rama (ramas($item)) {
            my $n = $rama =~ /^\d+$/ ? $rama : $constantes{$fuente}{$rama};
            push @r, [$n, "$como: $rama"] if defined $n;
        }
    }
    return @r;
}

# The members of the struct `tipo` (its body `cuerpo` when the declaration gives it), in order.
sub miembros {
    my ($fuente, $tipo, $cuerpo) = @_;
    if (!defined $cuerpo) {
        for my $f (grep { $ve{$fuente}{$_} } @fuentes) {
            if ($codigo{$f} =~ /\bstruct\s+\Q$tipo\E\s*\{/) {
                $cuerpo = hasta_cierre($codigo{$f}, $+[0]);
                last;
            }
        }
    }
    return () unless defined $cuerpo;
    my @m;
    for my $d (split /;/, $cuerpo) {
        next if $d =~ /\(/; # a function
        $d =~ s/[={].*//s;   # a default value
        push @m, $1 while $d =~ /(\w+)\s*(?:\[[^\]]*\])?\s*(?:,|$)/g;
    }
    return @m;
}

# The numbers of the table `t` that is in scope at `hasta`: its braces where it is declared last
# before, and the numbers put into its elements after that; with `campo`, the table's rows are
# records and the numbers are that member of each.
sub tabla {
    my ($fuente, $t, $hasta, $campo) = @_;
    my $s = $codigo{$fuente};
    my ($lista, $fin, $tipo, $cuerpo);
    while ($s =~ /\b\Q$t\E\s*(?:\[[^\]]*\]\s*=?|=)\s*\{/g) {
        last if pos($s) > $hasta;
        my $desde = pos($s) - length($&);
        my $l = hasta_cierre($s, pos($s));
        my $tras = pos($s) + length($l) + 1;
        next unless en_alcance($s, $tras, $hasta);
        ($lista, $fin) = ($l, $tras);
        # The rows' type: the struct declared with it, or the name before the table's.
        my $antes = substr($s, 0, $desde);
        ($tipo, $cuerpo) = (undef, undef);
        if ($antes =~ /\}\s*$/) {
            my $j = length($antes) - 1;
            for (my $nivel = 0; $j >= 0; --$j) {
                my $c = substr($antes, $j, 1);
                ++$nivel if $c eq "}";
                last if $c eq "{" && --$nivel == 0;
            }
            $cuerpo = substr($antes, $j + 1, length($antes) - $j - 2) if substr($antes, 0, $j) =~ /\bstruct\s*\w*\s*$/;
        } elsif ($antes =~ /(\w+)\s*>?\s*$/) {
            $tipo = $1;
        }
    }
    return () unless defined $lista;
    if (defined $campo) {
        my @m = miembros($fuente, $tipo // "", $cuerpo);
        my ($k) = grep { $m[$_] eq $campo } 0 .. $#m;
        return () unless defined $k;
        my @r;
        for my $fila (argumentos($lista, 0)) {
            next unless $fila =~ /^\s*\{(.*)\}\s*$/s;
            my $item = (argumentos($1, 0))[$k];
            push @r, grep { defined $_->[0] } numeros_de($fuente, $item, "$t.$campo") if defined $item;
        }
        return @r;
    }
    my @r = numeros_de($fuente, $lista, $t);
    my $despues = substr($s, $fin, $hasta - $fin);
    while ($despues =~ /\b\Q$t\E\s*\[\s*\d+\s*\]\s*=\s*(\w+)/g) {
        my $n = $1 =~ /^\d+$/ ? $1 : $constantes{$fuente}{$1};
        push @r, [$n, "$t: $1"] if defined $n;
    }
    return @r;
}

# What an argument's branch `rama`, at `desde` in `fuente`, gives a lookup: [number, how it reads]
# for each number it may be.
sub valores {
    my ($fuente, $rama, $desde) = @_;
    my $s = $codigo{$fuente};
    return ([$rama, $rama]) if $rama =~ /^\d+$/;
    return ([$constantes{$fuente}{$rama}, $rama]) if defined $constantes{$fuente}{$rama};
    # An enum as its number.
    if ($rama =~ /^(?:int\s*\(|static_cast\s*<\s*int\s*>\s*\()\s*((?:\w+::)*\w+)\s*\)$/) {
        my $x = $1;
        if ($x =~ /^(?:(?:\w+::)*)(\w+)::(\w+)$/) { # a value of the enum
            my ($tipo, $valor) = ($1, $2);
            my $e = enum_de($fuente, $tipo) or return ();
            return map { [$_->[1], "${tipo}::$_->[0]"] } grep { $_->[0] eq $valor } @$e;
        }
        # A variable of the enum's type, the one declared last before in scope: every value.
        my ($tipo, $e);
        while ($s =~ /\b((?:\w+::)*\w+)\s*&?\s+\Q$x\E\s*[,)=;{]/g) {
            last if pos($s) > $desde;
            my $t = $1;
            next unless en_alcance($s, pos($s), $desde);
            my $hallado = enum_de($fuente, $t) or next;
            ($tipo, $e) = ($t, $hallado);
        }
        return () unless $e;
        $tipo =~ s/^.*:://;
        return map { [$_->[1], "${tipo}::$_->[0]"] } @$e;
    }
    # An element of a table of numbers, or a member of a record of a table.
    return tabla($fuente, $1, $desde) if $rama =~ /^(\w+)\s*\[[^\[\]]*\]$/;
    return tabla($fuente, $1, $desde, $2) if $rama =~ /^(\w+)\s*\[[^\[\]]*\]\s*\.\s*(\w+)$/;
    # A member of the variable of a loop over a table of records.
    if ($rama =~ /^(\w+)\s*\.\s*(\w+)$/) {
        my ($v, $campo) = ($1, $2);
        my @r;
        while ($s =~ /\bfor\s*\(\s*(?:const\s+)?[\w:]+\s*&?\s*\Q$v\E\s*:\s*(\w+)\s*\)/g) {
            last if pos($s) > $desde;
            @r = tabla($fuente, $1, pos($s), $campo) if en_alcance($s, pos($s), $desde);
        }
        return @r;
    }
    # The variable of a loop over a table or over braces.
    if ($rama =~ /^\w+$/) {
        my @r;
        while ($s =~ /\bfor\s*\(\s*(?:const\s+)?(?:int|auto)\s*&?\s*\Q$rama\E\s*:\s*/g) {
            last if pos($s) > $desde;
            my $en = pos($s);
            # The loop's own braces, after the braces it goes over.
            my $lista = substr($s, $en, 1) eq "{" ? hasta_cierre($s, $en + 1) : undef;
            next unless en_alcance($s, defined $lista ? $en + length($lista) + 2 : $en, $desde);
            if (defined $lista) {
                @r = numeros_de($fuente, $lista, $rama);
            } elsif (substr($s, $en) =~ /^(\w+)\s*\)/) {
                @r = tabla($fuente, $1, $en);
            }
        }
        return @r;
    }
    return ();
}

for my $fuente (@fuentes) {
    my $s = $codigo{$fuente};
    my $mod = modulo($fuente);
    for my $llamada (llamadas($s)) {
        my ($nombre, $desde, $args) = @$llamada;
        my $l = es_lookup($fuente, $nombre, scalar @$args) or next;
        my $linea = 1 + (substr($s, 0, $desde) =~ tr/\n//);
        for my $i (sort keys %$l) {
            my @ficheros = $l->{$i} eq "COMUN" ? ("COMUN") : @{$programa{$mod} // []};
            # By the full number the language block comes with it.
            my @bloques = $l->{$i} eq "numero" ? (0) : (10000, 20000);
            (my $argumento = $args->[$i] // "") =~ s/^\s+|\s+$//g;
            for my $rama (ramas($argumento)) {
                for my $valor (valores($fuente, $rama, $desde)) {
                    my ($n, $como) = @$valor;
                    next unless $n; # 0: no text
                    my $dicho = $como eq $argumento ? $como : "$argumento, $como";
                    for my $fichero (@ficheros) {
                        for my $bloque (@bloques) {
                            push @fallos, sprintf("%s:%d: %s(%s): resources/texts/%s.txt has no %d", $fuente, $linea,
                                                  $nombre, $dicho, $fichero, $bloque + $n)
                                unless $textos{$fichero}{$bloque + $n};
                        }
                    }
                }
            }
        }
    }
}

print "$_\n" for @fallos;
if (@fallos) { print scalar(@fallos), " missing or misnumbered texts\n"; exit 1; }
print "every text the code names is in both languages of its file\n";
PERL
