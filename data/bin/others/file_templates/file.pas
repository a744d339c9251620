program NewProgram;

begin

end.
