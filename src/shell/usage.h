// What the command line answers before anything starts: the usage, the version, unknown options.
#pragma once

// The usage on the standard output: options, controls, where the preferences live and where the
// packs are looked for from this executable.
void printUsage();
// "Void Magpie" and the version on the standard output.
void printVersion();
// One warning line on the standard error for each argument that means nothing here.
void warnUnknownOptions(int argc, char** argv);
