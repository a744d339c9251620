program Example;
{$APPTYPE CONSOLE}
(* A program that
   greets. *)
uses
  SysUtils, Classes;

const
  Limit = 10;
  Mask = $FF;
  CrLf = #13#10;

type
  TGreeter = class(TObject)
  private
    FName: string;
  public
    constructor Create(const AName: string);
    function Greet(Times: Integer): string; virtual;
  end;

{ TGreeter }

constructor TGreeter.Create(const AName: string);
begin
  inherited Create;
  FName := AName;
end;

function TGreeter.Greet(Times: Integer): string;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to Times do
    Result := Result + 'Привет, ' + FName + '! It''s ' + IntToStr(I) + CrLf;
end;

var
  G: TGreeter;
  X: Real;
begin
  G := TGreeter.Create('мир');
  X := 3.14e2 / Limit; // a line comment
  try
    Write(G.Greet(2));
  finally
    G.Free;
  end;
end.
