#pragma once

class Routes;

// Where this views module keeps the screens the core opens by name: the reading views
// and the screens of the home areas built so far. Every program that shows the views
// (the app, the view tests, the frame benchmarks) declares them once at start.
namespace ViewRoutes {

void declare(Routes &routes);

} // namespace ViewRoutes
