# Writes the files.json that web/download.js reads. Runs in the site's folder.

set(listing "{}")
foreach(name deadlift.js deadlift.wasm deadlift.data)
    file(SIZE ${name} size)
    file(MD5 ${name} hash)
    string(JSON listing SET "${listing}" ${name} "{\"size\": ${size}, \"hash\": \"${hash}\"}")
endforeach()
file(WRITE files.json "${listing}\n")
