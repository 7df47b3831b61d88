// The treasury editor's own start-up (as in coffrex.cpp), timed to its first paint.
#include "Application.h"
#include "FirstPaint.h"
#include "Money.h"

int main(int ArgC, char** ArgV) {
  window::TApplication Application(ArgC, ArgV);
  window::TApplication::SetTitle(QStringLiteral("TAVREK Bucks"));
  TForm1 Window;
  Form1 = &Window;
  bench::ReportFirstPaint(&Window);
  return Application.Run(Window);
}
