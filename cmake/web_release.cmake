# Run by the browser build after the game links: writes the service worker with a release name made
# of the site's files, so any change to any of them is a new release for the players' browsers.
# -DTEMPLATE=sw.js -DOUT=... -DFILES=a;b;...
set(sums "")
foreach(file IN LISTS FILES)
  file(SHA256 ${file} sum)
  string(APPEND sums ${sum})
endforeach()
string(SHA256 all "${sums}")
string(SUBSTRING ${all} 0 16 MAGPIE_RELEASE)
configure_file(${TEMPLATE} ${OUT} @ONLY)
