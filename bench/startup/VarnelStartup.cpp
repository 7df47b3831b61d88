// The race editor's own start-up (as in varnel.cpp), timed to its first paint.
#include "Application.h"
#include "FirstPaint.h"
#include "Main.h"

int main(int ArgC, char** ArgV) {
  window::TApplication Application(ArgC, ArgV);
  window::TApplication::SetTitle(QStringLiteral("TAVREK2 Race Editor"));
  TForm1 Window;
  Form1 = &Window;
  bench::ReportFirstPaint(&Window);
  return Application.Run(Window);
}
