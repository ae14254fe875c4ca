// LinkEmailAddresses over a page of 2 MB holding 5,000 addresses, and over one twice as large.
#include <benchmark/benchmark.h>

#include <string>

#include "services/htmlpage/LinkEmailAddresses.h"

namespace {

// `megabytes` MB of HTML paragraphs with `addresses` addresses spread evenly.
std::string pageWithAddresses(double megabytes, int addresses) {
  const std::size_t size = static_cast<std::size_t>(megabytes * 1024 * 1024);
  const std::string filler = "<p>The club house opens at 7:00 on Saturdays; tee times as posted.</p>\r\n";
  std::string page;
  page.reserve(size + 64);
  // The distance in bytes between two addresses: 2 MB / 5000 gives 419. `addresses` must be above
  // 0, as it is the divisor.
  const std::size_t every = size / static_cast<std::size_t>(addresses);
  int n = 0;
  while (page.size() < size) {
    const std::size_t next = page.size() + every;
    while (page.size() + filler.size() < next) page += filler;
    if (n < addresses)
      page += "<p>Write to member" + std::to_string(n++) + "@club.org today.</p>\r\n";
    else
      page += filler;
  }
  return page;
}

void BM_LinkEmailAddresses(benchmark::State& state) {
  const std::string page = pageWithAddresses(static_cast<double>(state.range(0)), static_cast<int>(state.range(1)));
  std::size_t linked = 0;
  for (auto _ : state) {
    linked = kr::services::LinkEmailAddresses(page).size();
    benchmark::DoNotOptimize(linked);
  }
  state.counters["page_MB"] = static_cast<double>(page.size()) / (1024.0 * 1024.0);
  state.counters["grown_KB"] = static_cast<double>(linked - page.size()) / 1024.0;
}
// The second case doubles both size and addresses, so the density stays equal and a linear
// algorithm should take about twice the time.
BENCHMARK(BM_LinkEmailAddresses)->Args({2, 5000})->Args({4, 10000})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
