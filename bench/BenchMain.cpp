// The benchmark binary's entry point. Freed memory stays in the process's heap, so a case that
// builds a fresh world reuses pages an earlier case touched instead of faulting new ones in from
// the kernel: without this, a case's figure depended on which cases ran before it (a million
// creations took 3.6 ms after one case and 24 ms after another, for ours and the baseline alike).
#include <malloc.h>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    // Blocks up to 32 MiB (glibc's ceiling for this setting) come from the heap rather than from
    // maps of their own, and the heap's top is never handed back.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, -1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
