// The smallest program that puts a window of the splash's size on screen: the
// floor against which the real program's start-up time and memory are judged.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(217, 250);
  window.show();
  return QApplication::exec();
}
