#include "platform/uncaught_error_hook.h"

#include <cstdio>
#include <string>

#include "platform/registry.h"

namespace tavrin {

void UncaughtErrorHook::reportToRegistered(std::exception_ptr error) {
  if (auto hook = Registry::find<UncaughtErrorHook>()) {
    hook->report(std::move(error));
    return;
  }
  std::fprintf(stderr, "Uncaught error: %s\n", describe(error).c_str());
  std::terminate();
}

std::string UncaughtErrorHook::describe(const std::exception_ptr& error) {
  if (!error) return "Unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace tavrin
