# Sourced by the scripts that run cmake, so that they work however they are
# started. cmake finds its own files through PATH; started with an empty
# environment, bash has a default PATH but does not export it.
[[ $(declare -p PATH) == "declare -x"* ]] ||
  export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
