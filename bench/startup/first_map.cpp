// Starts a command and reports how long it took until its first top-level
// window was mapped on the X server named by DISPLAY, and until something was
// first drawn into that window; then ends the command.
//
//   first_map [--linger-ms N] [--timeout-ms N] [--until-title TITLE] -- command [args...]
//
// Prints "<map ms> <drawn ms> <width>x<height> <owner pid> <cpu ms> <title ms>".
// The drawn time is -1 when the server has no DAMAGE extension or nothing was
// drawn before the command was ended.
//
// The command is ended LINGER ms after its first window was mapped; with
// --until-title, LINGER ms after a later top-level window of that title (its
// WM_NAME) was first drawn into, so that the command's peak memory covers
// everything it builds up to that window. The title ms is when that drawing
// came, -1 without --until-title. CPU time is the window owner's, over
// all its threads, read from schedstat just before it is ended (getrusage and
// /usr/bin/time only resolve 10 ms).
//
// Both moments come from server events (MapNotify on the root window and
// DamageNotify on the window), so no polling interval blurs them. A program
// may map its window well before it paints anything into it, which is why
// both are reported. Damage is watched from the window's creation on, before
// it can be mapped, so the first drawing cannot be missed.
//
// The command may be a wrapper such as /usr/bin/time; the window's owner is
// then found from _NET_WM_PID (or from the wrapper's children), and only the
// owner is sent SIGTERM so that the wrapper can still write its report.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Xlibint.h defines min and max as macros, so it comes after the standard
// headers and its macros are dropped straight away.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/extensions/damageproto.h>
#undef min
#undef max

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Xlib has no client library for DAMAGE here, so its two requests and its one
// event are spoken directly on the wire.
class DamageWatch {
 public:
  explicit DamageWatch(Display* display) : display_(display) {
    int error_base = 0;
    if (!XQueryExtension(display, DAMAGE_NAME, &opcode_, &event_base_, &error_base)) return;
    // Xlib's request macros name the connection dpy.
    Display* dpy = display;
    // The server refuses every other DAMAGE request until the version is agreed.
    LockDisplay(dpy);
    xDamageQueryVersionReq* request = nullptr;
    GetReq(DamageQueryVersion, request);
    request->reqType = static_cast<CARD8>(opcode_);
    request->damageReqType = X_DamageQueryVersion;
    request->majorVersion = DAMAGE_MAJOR;
    request->minorVersion = DAMAGE_MINOR;
    xDamageQueryVersionReply reply{};
    const bool agreed = _XReply(dpy, reinterpret_cast<xReply*>(&reply), 0, xTrue) != 0;
    UnlockDisplay(dpy);
    SyncHandle();
    if (!agreed) return;
    // Unknown wire events are dropped by Xlib unless something converts them.
    XESetWireToEvent(display, event_base_ + XDamageNotify, &DamageWatch::ToEvent);
    available_ = true;
  }

  bool Available() const { return available_; }

  // After this, the first drawing into the window produces one event.
  void Watch(Window window) {
    if (!available_) return;
    Display* dpy = display_;
    LockDisplay(dpy);
    xDamageCreateReq* request = nullptr;
    GetReq(DamageCreate, request);
    request->reqType = static_cast<CARD8>(opcode_);
    request->damageReqType = X_DamageCreate;
    request->damage = static_cast<CARD32>(XAllocID(dpy));
    request->drawable = static_cast<CARD32>(window);
    request->level = XDamageReportNonEmpty;
    UnlockDisplay(dpy);
    SyncHandle();
  }

  // The window drawn into, or None when the event is not a damage event.
  Window Drawn(const XEvent& event) const {
    if (!available_ || event.type != event_base_ + XDamageNotify) return None;
    return event.xany.window;
  }

 private:
  static Bool ToEvent(Display* display, XEvent* event, xEvent* wire) {
    const auto* damage = reinterpret_cast<const xDamageNotifyEvent*>(wire);
    event->xany.type = damage->type & 0x7f;
    event->xany.serial = _XSetLastRequestRead(display, reinterpret_cast<xGenericReply*>(wire));
    event->xany.send_event = (damage->type & 0x80) != 0;
    event->xany.display = display;
    event->xany.window = damage->drawable;
    return True;
  }

  Display* display_;
  int opcode_ = 0;
  int event_base_ = 0;
  bool available_ = false;
};

// A window can vanish between its event and a request about it; that is no
// reason to stop measuring.
int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

pid_t WindowPid(Display* display, Window window) {
  const Atom property = XInternAtom(display, "_NET_WM_PID", True);
  if (property == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  pid_t pid = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1) {
      // Xlib hands 32-bit properties back as longs.
      pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
  }
  if (data != nullptr) XFree(data);
  return pid;
}

// The wrapper's own children: used when the window carries no _NET_WM_PID.
std::vector<pid_t> Children(pid_t pid) {
  std::vector<pid_t> result;
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  long child = 0;
  while (in >> child) result.push_back(static_cast<pid_t>(child));
  return result;
}

double CpuMs(pid_t pid) {
  double total_ns = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream in(task.path() / "schedstat");
    double on_cpu_ns = 0;
    if (in >> on_cpu_ns) total_ns += on_cpu_ns;
  }
  return total_ns / 1e6;
}

bool HasTitle(Display* display, Window window, const char* title) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return false;
  const bool same = std::strcmp(name, title) == 0;
  XFree(name);
  return same;
}

bool WaitFor(pid_t child, int* status, double deadline_ms) {
  while (NowMs() < deadline_ms) {
    if (waitpid(child, status, WNOHANG) == child) return true;
    usleep(1000);
  }
  return false;
}

int Usage() {
  std::fprintf(stderr,
               "usage: first_map [--linger-ms N] [--timeout-ms N] [--until-title TITLE] -- "
               "command [args...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  long linger_ms = 500;
  long timeout_ms = 30000;
  const char* until_title = nullptr;
  int first = 1;
  for (; first < argc; ++first) {
    if (std::strcmp(argv[first], "--") == 0) {
      ++first;
      break;
    }
    if (first + 1 >= argc) return Usage();
    if (std::strcmp(argv[first], "--linger-ms") == 0) {
      linger_ms = std::strtol(argv[++first], nullptr, 10);
    } else if (std::strcmp(argv[first], "--timeout-ms") == 0) {
      timeout_ms = std::strtol(argv[++first], nullptr, 10);
    } else if (std::strcmp(argv[first], "--until-title") == 0) {
      until_title = argv[++first];
    } else {
      return Usage();
    }
  }
  if (first >= argc) return Usage();

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_map: cannot open display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  DamageWatch damage(display);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("first_map: fork");
    return 1;
  }
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[first], argv + first);
    std::perror("first_map: exec");
    _exit(127);
  }

  Window mapped = None;
  double mapped_at = -1;
  double drawn_at = -1;
  Window titled = None;  // the window of until_title, once it was mapped
  double titled_drawn_at = -1;
  std::vector<Window> drawn_since_map;  // windows drawn into before the titled one was mapped
  std::vector<Window> drawn;            // windows drawn into before the first map
  int status = 0;
  bool exited = false;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  // Waits for the map, then (within the linger) for the first drawing.
  double stop_at = start + static_cast<double>(timeout_ms);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      const double now = NowMs();
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        damage.Watch(event.xcreatewindow.window);
      } else if (event.type == MapNotify && event.xmap.event == root && mapped == None) {
        mapped_at = now;
        mapped = event.xmap.window;
        if (until_title == nullptr) stop_at = now + static_cast<double>(linger_ms);
        for (Window window : drawn) {
          if (window == mapped) drawn_at = now;
        }
      } else if (event.type == MapNotify && event.xmap.event == root && until_title != nullptr &&
                 titled == None && HasTitle(display, event.xmap.window, until_title)) {
        titled = event.xmap.window;
        // Without DAMAGE, the map is the nearest moment to its drawing.
        if (!damage.Available() || std::find(drawn_since_map.begin(), drawn_since_map.end(),
                                             titled) != drawn_since_map.end()) {
          titled_drawn_at = now;
          stop_at = now + static_cast<double>(linger_ms);
        }
      } else if (const Window window = damage.Drawn(event); window != None) {
        if (mapped != None && titled == None) drawn_since_map.push_back(window);
        if (window == titled && titled_drawn_at < 0) {
          titled_drawn_at = now;
          stop_at = now + static_cast<double>(linger_ms);
        }
        if (mapped == None) {
          drawn.push_back(window);
        } else if (window == mapped && drawn_at < 0) {
          drawn_at = now;
        }
      }
    }
    if (mapped == None && waitpid(child, &status, WNOHANG) == child) {
      exited = true;
      break;
    }
    const double now = NowMs();
    if (now >= stop_at) break;
    // The wait only bounds how often the child and the clock are checked; an
    // event ends it at once.
    poll(&fd, 1, static_cast<int>(std::min(20.0, stop_at - now)) + 1);
  }

  if (mapped == None) {
    std::fprintf(stderr, "first_map: no window was mapped%s\n", exited ? " (command ended)" : "");
    if (!exited) {
      for (pid_t grandchild : Children(child)) kill(grandchild, SIGKILL);
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    XCloseDisplay(display);
    return 1;
  }

  XWindowAttributes attributes{};
  XGetWindowAttributes(display, mapped, &attributes);
  pid_t owner = WindowPid(display, mapped);
  std::vector<pid_t> targets;
  if (owner > 0) {
    targets.push_back(owner);
  } else {
    targets = Children(child);
    if (targets.empty()) targets.push_back(child);
    owner = targets.front();
  }
  const double cpu_ms = CpuMs(owner);
  for (pid_t target : targets) kill(target, SIGTERM);
  if (!WaitFor(child, &status, NowMs() + 5000)) {
    for (pid_t target : targets) kill(target, SIGKILL);
    waitpid(child, &status, 0);
  }

  std::printf("%.3f %.3f %dx%d %ld %.3f %.3f\n", mapped_at - start,
              drawn_at < 0 ? -1.0 : drawn_at - start, attributes.width, attributes.height,
              static_cast<long>(owner), cpu_ms,
              titled_drawn_at < 0 ? -1.0 : titled_drawn_at - start);
  XCloseDisplay(display);
  return 0;
}
